#pragma once
// The views on the page: the layer over the drawing window's picture, following "Triangle"
// and the movies' frames, shown or hidden by the keys 1 to 4 and E in either window and by
// the picture's menu, which is told what is shown. All off at start.
#include "fanout/FanOut.h"
#include "program/MovieFrame.h"
#include "views/Views.h"
#include "views/ViewsLayer.h"

class TDraw2D;
class TControl_Panel;

namespace additions::views {

class TPageViews : public additions::fanout::TFollower {
public:
    // Takes the keys of both windows and the clicks of "Triangle".
    TPageViews(TDraw2D& drawingWindow, TControl_Panel& controlPanel);
    TPageViews(const TPageViews&) = delete;
    TPageViews& operator=(const TPageViews&) = delete;

    void FrameDrawn(const TMovieFrame& frame) override { layer_.FrameDrawn(frame); }
    views::TViewSet Shown() const { return layer_.Shown(); }
    void SetShown(views::TViewSet shown);

private:
    void TakeKeys(TDraw2D& drawingWindow, TControl_Panel& controlPanel);
    void Toggle(views::TView view);
    void LayOver();

    TDraw2D& drawing_;
    views::TViewsLayer layer_;
};

}  // namespace additions::views
