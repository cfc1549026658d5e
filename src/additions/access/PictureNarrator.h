#pragma once
// The picture told in words as it changes: the description is made from the live values
// when it is asked for, and announced when a movie starts, pauses, steps, resumes and ends,
// and after "Triangle"; never at every frame, which would flood a reader twenty times a
// second. Both the desktop's accessibility and the page's tell it.
#include <functional>
#include <optional>
#include <string>

#include "program/MovieFrame.h"
#include "PictureDescription.h"

class TDraw2D;
class TMoviePause;

class TPictureNarrator {
public:
    // The pause is asked for each time, since the control panel may be gone first.
    using TPauseSource = std::function<const TMoviePause*()>;
    TPictureNarrator(TDraw2D& drawing, TPauseSource pause);

    // Called whenever the description should be read out again.
    std::function<void()> OnAnnounce;

    void SceneDrawn();
    void FrameDrawn(const TMovieFrame& frame);
    void PauseChanged();

    std::string Description() const;
    long Announcements() const { return announcements_; }

private:
    void Announce();

    TDraw2D& drawing_;
    TPauseSource pause_;
    TPictureState::TShows shows_ = TPictureState::TShows::Nothing;
    std::optional<TMovieFrame> lastFrame_;
    bool wasPlaying_ = false;
    bool wasPaused_ = false;
    long announcements_ = 0;
};
