#pragma once
// The keys that pause, resume and step the movies, the same on every backend: Space or P and
// the Right arrow or N in the drawing window, P and N in the control panel too (its buttons
// keep Space and its slider the arrows). And what the drawing window's caption says while
// paused.
#include <array>
#include <string>

class TMoviePause;

namespace additions::pause {

enum class TPauseKey { Space, P, Right, N };
enum class TPauseAct { PauseOrResume, NextFrame };
enum class TPauseWindow { Drawing, Panel };

struct TPauseBinding {
    TPauseKey key;
    TPauseAct act;
    bool inPanel;  // the drawing window takes every binding; the control panel these
};

inline constexpr std::array kPauseBindings{
    TPauseBinding{TPauseKey::Space, TPauseAct::PauseOrResume, false},
    TPauseBinding{TPauseKey::P, TPauseAct::PauseOrResume, true},
    TPauseBinding{TPauseKey::Right, TPauseAct::NextFrame, false},
    TPauseBinding{TPauseKey::N, TPauseAct::NextFrame, true},
};

inline constexpr bool Takes(TPauseWindow window, const TPauseBinding& binding) {
    return window == TPauseWindow::Drawing || binding.inPanel;
}

// Pauses, resumes or steps; nothing while no movie plays.
void Act(TMoviePause& pause, TPauseAct act);
// The drawing window's caption for its designed caption: "Movies (paused)" while paused.
std::string CaptionWhile(const TMoviePause& pause, const std::string& designed);

}  // namespace additions::pause
