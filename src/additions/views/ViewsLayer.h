#pragma once
// The views drawn into a layer over the drawing window's picture, following the frame the
// picture shows: before the first movie the identity and the base triangle, then each frame
// as the movies draw it. Only the parts that changed are drawn again, and each is told, so
// that the layer reaches the screen together with the frame it belongs to. The picture
// itself is never touched.
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "picture/Color.h"
#include "picture/DirtyTiles.h"
#include "picture/Layer.h"
#include "picture/Rect.h"
#include "program/Geometry.h"
#include "program/MovieFrame.h"
#include "Views.h"

class TDraw2D;

namespace views {

class TViewsLayer {
public:
    explicit TViewsLayer(const TDraw2D& drawing);
    ~TViewsLayer();

    TViewSet Shown() const { return shown_; }
    void SetShown(TViewSet shown);
    void Toggle(TView view) { SetShown(shown_.Toggled(view)); }

    // "Triangle" has drawn its scene: the identity on the base triangle, the paths afresh.
    void SceneDrawn();
    // A movie's frame, as drawn; its first frame starts the paths afresh.
    void FrameDrawn(const TMovieFrame& frame);

    // The layer, once there is a scene to lay it over; it is empty while no view is shown.
    const forms::TLayer* Layer() const { return layer_.get(); }
    // The pixels each corner has visited since the movie began, in the order of the frames.
    const std::vector<std::array<TPixelPoint, 3>>& Paths() const { return paths_; }

    // Told of every part of the layer that changed.
    std::function<void(const forms::TRect& changed)> OnChange;

    struct TMark;

private:
    void Redraw(bool pathsRestart);
    std::vector<TMark> PlanMarks() const;
    // Adds the boxes of the paths' pixels from that frame on; their union.
    forms::TRect AddPathBoxes(std::size_t from, forms::TDirtyTiles& tiles) const;
    void DrawPaths(const forms::TRect& bounds);

    const TDraw2D& drawing_;
    TViewSet shown_;
    std::unique_ptr<forms::TLayer> layer_;
    TMatrix3 matrix_;
    double determinant_ = 1;
    std::array<THomPoint, 3> corners_{};
    std::vector<std::array<TPixelPoint, 3>> paths_;
    std::vector<TMark> drawn_;       // what the layer holds now, but the paths
    std::size_t pathsDrawn_ = 0;     // frames of the paths in the layer
    forms::TRect dotsBox_;           // what the paths' pixels in the layer may cover
};

}  // namespace views
