#pragma once
// The "Numbers" window on the page: the numbers behind the picture as real text, the same
// lines as the desktop's window. Hidden at first; M in any of the windows, or "Show Numbers"
// in the picture's menu, shows or hides it, and its close box hides it. The page stands it
// beside the other two where there is room, else below them.
#include <optional>

#include "fanout/FanOut.h"
#include "program/Geometry.h"
#include "program/MovieFrame.h"

class TDraw2D;
class TControl_Panel;

namespace additions::numbers {

class TPageNumbers : public additions::fanout::TFollower {
public:
    // Takes the keys of both windows and the clicks of "Triangle" and "Movies".
    TPageNumbers(TDraw2D& drawingWindow, TControl_Panel& controlPanel);
    TPageNumbers(const TPageNumbers&) = delete;
    TPageNumbers& operator=(const TPageNumbers&) = delete;

    // Takes in a frame as the movies draw it.
    void FrameDrawn(const TMovieFrame& frame) override;
    void SetShown(bool shown);
    bool Shown() const { return shown_; }
    const std::optional<TMovieFrame>& LastFrame() const { return frame_; }

private:
    void TakeKeys(TDraw2D& drawingWindow, TControl_Panel& controlPanel);
    // Only while it shows: a hidden window takes its lines when it shows again.
    void Refresh();

    TDraw2D& drawing_;
    TControl_Panel& panel_;
    int window_;
    int text_;
    bool shown_ = false;
    std::optional<TMovieFrame> frame_;
};

}  // namespace additions::numbers
