#pragma once
// The views on the desktop: the layer over the drawing window's picture, following
// "Triangle" and the movies' frames, and an entry with its key for each view, which shows or
// hides it from either window. All off at start.
#include <QList>
#include <QObject>
#include <array>

#include "fanout/FanOut.h"
#include "program/MovieFrame.h"
#include "views/Views.h"
#include "views/ViewsLayer.h"

class QAction;
class TControl_Panel;
class TDraw2D;

namespace additions::views {

class TShownViews : public QObject, public additions::fanout::TFollower {
public:
    TShownViews(TDraw2D& drawing, TControl_Panel& panel);

    // The entries, in the table's order, for the menu.
    const std::array<QAction*, views::kViewNames.size()>& Entries() const { return entries_; }
    views::TViewSet Shown() const { return layer_.Shown(); }
    void SetShown(views::TViewSet shown);
    const views::TViewsLayer& Layer() const { return layer_; }

    // Takes in a frame as the movies draw it.
    void FrameDrawn(const TMovieFrame& frame) override { layer_.FrameDrawn(frame); }

private:
    void SceneDrawn();
    void LayOver();
    void FollowEntries();

    TDraw2D& drawing_;
    views::TViewsLayer layer_;
    std::array<QAction*, views::kViewNames.size()> entries_{};
};

}  // namespace additions::views
