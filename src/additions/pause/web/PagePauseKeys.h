#pragma once
// The keys that pause, resume and step the movies on the page, as on the desktop
// (pause/PauseKeys.h), and what shows the pause there. The keys work only while a movie plays.
#include <string>

#include "fanout/FanOut.h"

class TDraw2D;
class TControl_Panel;
class TMoviePause;

namespace additions::pause {

void UsePauseKeys(TDraw2D& drawingWindow, TControl_Panel& controlPanel);

// What follows each change of the pause: the drawing window's caption says "(paused)", and
// the picture's menu offers what the pause allows.
class TPagePauseShown : public additions::fanout::TFollower {
public:
    TPagePauseShown(TDraw2D& drawingWindow, const TMoviePause& pause);
    void PauseChanged() override;

private:
    TDraw2D& drawing_;
    const TMoviePause& pause_;
    const std::string caption_;  // the designed caption, which a pause adds to
};

}  // namespace additions::pause
