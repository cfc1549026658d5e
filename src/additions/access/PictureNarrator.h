#pragma once
// The picture told in words as it changes: the description is made from the live values
// when it is asked for, and announced after "Triangle", when each movie starts, and when the
// movies pause, step, resume and end; never at every frame, which would flood a reader twenty
// times a second. Both the desktop's accessibility and the page's tell it.
#include <functional>
#include <optional>
#include <string>

#include "program/MovieFrame.h"
#include "PictureDescription.h"

class TDraw2D;
class TMoviePause;

namespace additions::access {

class TPictureNarrator {
public:
    // The pause is asked for each time, since the control panel may be gone first.
    using TPauseSource = std::function<const TMoviePause*()>;
    TPictureNarrator(TDraw2D& drawing, TPauseSource pause);

    // Called whenever the description should be read out again.
    std::function<void()> OnAnnounce;
    // The views shown over the picture, which the description names; none if not set.
    std::function<views::TViewSet()> ShownViews;

    void SceneDrawn();
    void FrameDrawn(const TMovieFrame& frame);
    // After the drawing window's caption has followed the pause.
    void PauseChanged();

    std::string Description() const;
    // What a reader says at the last announcement: what has just happened, where the
    // description alone does not tell it ("Movies (paused)", a resume), then the picture.
    std::string Notice() const;
    long Announcements() const { return announcements_; }

private:
    enum class TChange { Drawn, Started, Paused, Stepped, Resumed, Ended };
    void Announce(TChange change);

    TDraw2D& drawing_;
    TPauseSource pause_;
    TPictureState::TShows shows_ = TPictureState::TShows::Nothing;
    std::optional<TMovieFrame> lastFrame_;
    bool wasPlaying_ = false;
    bool wasPaused_ = false;
    TChange change_ = TChange::Drawn;
    long announcements_ = 0;
};

}  // namespace additions::access
