#pragma once
// The views drawn over the drawing window's picture, following the frame the picture shows:
// before the first movie the identity and the base triangle, then each frame as the movies
// draw it. The paths lie in a layer of their own, which a frame only adds to; the other
// views in a layer over it, where only the parts that changed are drawn again. Each part is
// told, so that the layers reach the screen together with the frame they belong to. The
// picture itself is never touched.
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "picture/Color.h"
#include "picture/DirtyTiles.h"
#include "picture/Layer.h"
#include "picture/LayerPainter.h"
#include "picture/Rect.h"
#include "program/Geometry.h"
#include "program/MovieFrame.h"
#include "Views.h"
#include "i18n/Languages.h"
#include "yourmap/EigenLines.h"

class TDraw2D;

namespace additions::views {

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

    // The top layer, with the paths' below it, once there is a scene to lay them over; empty
    // while no view is shown.
    const picture::TLayer* Layer() const { return marks_.get(); }
    // What to lay over the picture: the layer while a view is shown, else nothing, so that
    // the picture goes out as it is.
    const picture::TLayer* LaidOver() const { return shown_.Empty() ? nullptr : marks_.get(); }
    const picture::TLayer* PathsLayer() const { return paths_layer_.get(); }

    // Told of every part of the layers that changed.
    std::function<void(const picture::TRect& changed)> OnChange;

    struct TMark;

private:
    void RedrawMarks();
    void PlanMarks(std::vector<TMark>& marks) const;
    void AddEigenLines(std::vector<TMark>& marks, picture::TSize picture) const;
    void AddAreaTag(std::vector<TMark>& marks, picture::TPoint far, picture::TSize picture) const;
    TMark TagAt(picture::TPoint centre, std::string text, picture::TColor ink, picture::TColor box,
                picture::TSize picture) const;
    const std::string& AreaText() const;
    const picture::TLayerPainter::TTagPicture& TagPicture(const std::string& text, picture::TColor ink,
                                                          picture::TColor box) const;
    void CatchUp();
    void ClearPaths();
    void DrawPaths(std::size_t fromFrame);
    void Tell();

    const TDraw2D& drawing_;
    TViewSet shown_;
    std::unique_ptr<picture::TLayer> paths_layer_, marks_;
    std::unique_ptr<picture::TDirtyTiles> tiles_;      // what a redraw of the marks clears, kept for the next
    std::unique_ptr<picture::TDirtyTiles> pathTiles_;  // what changed in the paths' layer, still to be told
    TPixelPoint origin_{};                             // where (0, 0) lies on the picture
    std::array<TPixelPoint, 3> cornerPixels_{};
    TMatrix3 matrix_;
    double determinant_ = 1;
    std::array<THomPoint, 3> corners_{};
    std::optional<TMovieFrame> frame_;  // the last frame; none since the scene
    // The last frame's eigen lines, once worked out for the view shown.
    mutable std::optional<yourmap::TEigenLines> eigenLines_;
    bool behind_ = false;  // the frame not yet worked out: nothing shown
    // Where the corners have been since the movie began, in the world and, once worked
    // out for a path shown, on the picture.
    std::vector<std::array<THomPoint, 3>> pathCorners_;
    std::vector<std::array<TPixelPoint, 3>> paths_;
    picture::TRect pathsBox_;                     // what the paths' pixels in their layer may cover
    std::vector<TMark> drawn_;                    // what the marks' layer holds now
    std::vector<TMark> planned_;                  // what is drawn next, reused from frame to frame
    std::vector<bool> stayedBefore_, stayedNow_;  // which of the marks drawn and planned stayed
    struct TCachedTag;
    mutable std::vector<TCachedTag> tags_;  // the tags made so far, the latest last
    struct TAreaText {
        double determinant;
        std::optional<std::int64_t> key;  // AreaLabelKey's
        const i18n::TLanguage* language;
        std::string text;
    };
    mutable std::optional<TAreaText> areaText_;  // the area's tag's words, for the last determinant
};

}  // namespace additions::views
