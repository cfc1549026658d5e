#pragma once
// What a screen reader is told on the page beyond the controls' own texts: the slider is
// named "Speed" and says its pace in words; the picture's description, made from the live
// values, is spoken after "Triangle", when each movie starts, and when the movies pause,
// step, resume and end, as on the desktop; never at every frame.
#include "access/PictureNarrator.h"
#include "fanout/FanOut.h"

class TDraw2D;
class TControl_Panel;

namespace additions::access {

class TPageAccessibility : public additions::fanout::TFollower {
public:
    // Takes the Triangle button's clicks.
    TPageAccessibility(TDraw2D& drawingWindow, TControl_Panel& controlPanel);
    void FrameDrawn(const TMovieFrame& frame) override { narrator_.FrameDrawn(frame); }
    void PauseChanged() override { narrator_.PauseChanged(); }
    // Where the description learns which views are shown.
    void DescribeViews(std::function<views::TViewSet()> shown) { narrator_.ShownViews = std::move(shown); }

private:
    TPictureNarrator narrator_;
};

}  // namespace additions::access
