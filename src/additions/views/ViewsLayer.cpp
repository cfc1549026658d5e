#include "ViewsLayer.h"

#include <algorithm>
#include <cmath>

#include "AreaLabel.h"
#include "ViewColours.h"
#include "numbers/NumbersTable.h"
#include "picture/Font.h"
#include "picture/LayerPainter.h"
#include "program/Graph2d_2005.h"
#include <forms/Image.h>

namespace views {

using forms::TColor;
using forms::TPoint;
using forms::TRect;

namespace {

// How the views are drawn, beside their colours.
struct TLook {
    int headLength = 9, headHalfWidth = 4;
    int labelDistance = 12;   // from a tip or a corner to its tag's centre
    int tagCell = 13;         // the tags' character cell, in pixels
};
constexpr TLook kLook;

// Pixel positions are held within this of the picture, far enough out for every line that
// crosses it, near enough for the arithmetic on them.
constexpr std::int64_t kFarOut = 1 << 20;

}  // namespace

// One thing a view draws, with the box it may change.
struct TViewsLayer::TMark {
    enum class TKind { Fill, Line, Tag } kind = TKind::Line;
    std::array<TPoint, 4> points{};
    int count = 0;
    TColor colour = 0, ink = 0;
    std::uint8_t cover = 255;
    std::string text;
    TRect box;
    bool underPaths = false;
};

namespace {

using TMark = TViewsLayer::TMark;

TPoint Held(std::int64_t x, std::int64_t y) {
    return {static_cast<int>(std::clamp(x, -kFarOut, kFarOut)), static_cast<int>(std::clamp(y, -kFarOut, kFarOut))};
}

const forms::TGlyphFace& TagFace() { return forms::FaceFor(forms::TFont{.Height = kLook.tagCell}); }

// A direction on the picture from one in the world, whose y runs up; a zero one points right.
struct TDirection {
    double x = 1, y = 0;
};
TDirection OnPicture(double worldX, double worldY) {
    const double length = std::hypot(worldX, worldY);
    if (!(length > 0) || !std::isfinite(length)) return {};
    return {worldX / length, -worldY / length};
}

TPoint Along(TPoint from, TDirection d, double pixels) {
    return Held(from.X + std::llround(d.x * pixels), from.Y + std::llround(d.y * pixels));
}

TMark Line(TPoint from, TPoint to, TColor colour, bool underPaths = false) {
    TMark m;
    m.kind = TMark::TKind::Line;
    m.points = {from, to};
    m.count = 2;
    m.colour = colour;
    m.box = forms::TLayerPainter::LineBox(from, to);
    m.underPaths = underPaths;
    return m;
}

TMark Fill(std::initializer_list<TPoint> corners, TColor colour, std::uint8_t cover, bool underPaths = false) {
    TMark m;
    m.kind = TMark::TKind::Fill;
    m.colour = colour;
    for (TPoint p : corners) m.points[m.count++] = p;
    m.cover = cover;
    m.box = forms::TLayerPainter::PolygonBox(std::span(m.points.data(), m.count));
    m.underPaths = underPaths;
    return m;
}

// A tag centred on a point, kept whole on the picture.
TMark Tag(TPoint centre, std::string text, TColor ink, TColor box, forms::TSize picture) {
    const forms::TSize size = forms::TLayerPainter::TagSize(text, TagFace());
    const int left = std::clamp(centre.X - size.Width / 2, 0, std::max(0, picture.Width - size.Width));
    const int top = std::clamp(centre.Y - size.Height / 2, 0, std::max(0, picture.Height - size.Height));
    TMark m;
    m.kind = TMark::TKind::Tag;
    m.points[0] = {left, top};
    m.count = 1;
    m.colour = box;
    m.ink = ink;
    m.text = std::move(text);
    m.box = TRect(left, top, size.Width, size.Height);
    return m;
}

// A line two pixels wide, the second beside the first across its main direction, and a head.
void AddArrow(std::vector<TMark>& marks, TPoint from, TPoint tip, TDirection d, TColor colour) {
    const bool steep = std::abs(tip.Y - from.Y) > std::abs(tip.X - from.X);
    const TPoint beside{steep ? 1 : 0, steep ? 0 : 1};
    marks.push_back(Line(from, tip, colour));
    marks.push_back(Line({from.X + beside.X, from.Y + beside.Y}, {tip.X + beside.X, tip.Y + beside.Y}, colour));
    const TPoint base = Along(tip, {-d.x, -d.y}, kLook.headLength);
    const TPoint left = Along(base, {-d.y, d.x}, kLook.headHalfWidth), right = Along(base, {d.y, -d.x}, kLook.headHalfWidth);
    marks.push_back(Fill({tip, left, right}, colour, 255));
}

}  // namespace

TViewsLayer::TViewsLayer(const TDraw2D& drawing) : drawing_(drawing) {
    for (int i = 1; i <= 3; ++i) matrix_(i, i) = 1;
}

TViewsLayer::~TViewsLayer() = default;

void TViewsLayer::SetShown(TViewSet shown) {
    if (shown == shown_) return;
    const bool pathsChange = shown.Has(TView::Paths) != shown_.Has(TView::Paths);
    shown_ = shown;
    Redraw(pathsChange);
}

void TViewsLayer::SceneDrawn() {
    const forms::TBitmap* picture = drawing_.Image1->Bitmap();
    if (!picture) return;
    if (!layer_ || layer_->Width() != picture->Width() || layer_->Height() != picture->Height()) {
        layer_ = std::make_unique<forms::TLayer>(picture->Width(), picture->Height());
        drawn_.clear();
        pathsDrawn_ = 0;
        paths_.clear();
    }
    matrix_ = TMatrix3{};
    for (int i = 1; i <= 3; ++i) matrix_(i, i) = 1;
    determinant_ = 1;
    corners_ = {drawing_.VertexA, drawing_.VertexB, drawing_.VertexC};
    Redraw(true);
}

void TViewsLayer::FrameDrawn(const TMovieFrame& frame) {
    if (!layer_) return;
    matrix_ = frame.matrix;
    determinant_ = numbers::Determinant(frame);
    corners_ = frame.shown;
    const bool restart = frame.frame == 1;
    if (restart) paths_.clear();
    paths_.push_back(numbers::PixelsOf(frame, drawing_));
    Redraw(restart);
}

std::vector<TMark> TViewsLayer::PlanMarks() const {
    std::vector<TMark> marks;
    if (shown_.Empty()) return marks;
    const forms::TSize picture{layer_->Width(), layer_->Height()};
    const auto pixel = [this](double x, double y) { return Held(drawing_.ScreenX(x), drawing_.ScreenY(y)); };
    const TMatrix3& m = matrix_;
    const TPoint origin = pixel(0, 0), e1 = pixel(m(1, 1), m(1, 2)), e2 = pixel(m(2, 1), m(2, 2));
    if (shown_.Has(TView::Square)) {
        const double farX = m(1, 1) + m(2, 1), farY = m(1, 2) + m(2, 2);
        const TPoint far = pixel(farX, farY);
        const TColor colour = determinant_ < 0 ? kViewColours.reversed : kViewColours.kept;
        marks.push_back(Fill({origin, e1, far, e2}, colour, kViewColours.squareCover, true));
        for (auto [a, b] : {std::pair{origin, e1}, {e1, far}, {far, e2}, {e2, origin}})
            marks.push_back(Line(a, b, colour, true));
        marks.push_back(
            Tag(Along(far, OnPicture(farX, farY), kLook.labelDistance + 8), AreaLabel(determinant_), kViewColours.darkInk,
                colour, picture));
    }
    if (shown_.Has(TView::Vectors)) {
        const TDirection d1 = OnPicture(m(1, 1), m(1, 2)), d2 = OnPicture(m(2, 1), m(2, 2));
        AddArrow(marks, origin, e1, d1, kViewColours.firstVector);
        AddArrow(marks, origin, e2, d2, kViewColours.secondVector);
        marks.push_back(Tag(Along(e1, d1, kLook.labelDistance), "e1", kViewColours.lightInk, kViewColours.firstVector, picture));
        marks.push_back(Tag(Along(e2, d2, kLook.labelDistance), "e2", kViewColours.darkInk, kViewColours.secondVector, picture));
    }
    if (shown_.Has(TView::Names)) {
        const double cx = (corners_[0].X + corners_[1].X + corners_[2].X) / 3;
        const double cy = (corners_[0].Y + corners_[1].Y + corners_[2].Y) / 3;
        static constexpr std::array kNames{"A", "B", "C"};
        for (int i = 0; i < 3; ++i) {
            const THomPoint& c = corners_[i];
            const TDirection out = OnPicture(c.X - cx, c.Y - cy);
            marks.push_back(Tag(Along(pixel(c.X, c.Y), out, kLook.labelDistance), kNames[i], kViewColours.darkInk,
                                kViewColours.corners, picture));
        }
    }
    return marks;
}

namespace {

// A path's pixel is drawn as a small plus, so that it shows on a projector.
constexpr std::array<TPoint, 5> kDot{TPoint{0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}};
TRect DotBox(TPixelPoint p) { return TRect(p.X - 1, p.Y - 1, 3, 3); }

void Draw(forms::TLayerPainter& painter, const TMark& m) {
    switch (m.kind) {
    case TMark::TKind::Fill: painter.FillConvex(std::span(m.points.data(), m.count), m.colour, m.cover); break;
    case TMark::TKind::Line: painter.Line(m.points[0], m.points[1], m.colour); break;
    case TMark::TKind::Tag: painter.Tag(m.points[0], m.text, m.ink, m.colour, TagFace()); break;
    }
}

bool Meets(const TRect& a, const TRect& b) { return !(a & b).IsEmpty(); }

// The box grown to the tiles it touches.
TRect InTiles(const TRect& box) {
    if (box.IsEmpty()) return box;
    constexpr int kTile = forms::TDirtyTiles::kTileSize;
    const auto down = [](int v) { return v >= 0 ? v / kTile * kTile : -((-v + kTile - 1) / kTile) * kTile; };
    return TRect::Spanning({down(box.Left()), down(box.Top())}, {down(box.Right()) + kTile - 1, down(box.Bottom()) + kTile - 1});
}

}  // namespace

TRect TViewsLayer::AddPathBoxes(std::size_t from, forms::TDirtyTiles& tiles) const {
    TRect added;
    for (std::size_t f = from; f < paths_.size(); ++f)
        for (const TPixelPoint& p : paths_[f]) {
            tiles.Add(DotBox(p));
            added |= DotBox(p) & TRect(0, 0, layer_->Width(), layer_->Height());
        }
    return added;
}

void TViewsLayer::DrawPaths(const TRect& bounds) {
    forms::TLayerPainter painter(*layer_);
    for (const auto& frame : paths_)
        for (const TPixelPoint& p : frame) {
            if (!Meets(DotBox(p), bounds)) continue;
            for (const TPoint d : kDot) painter.Plot(p.X + d.X, p.Y + d.Y, kViewColours.corners);
        }
}

// What changed is cleared and drawn again whole: the marks drawn before and those drawn now,
// and the paths' new pixels. Every mark lies inside its own box, so a tile outside them
// holds only path pixels, which stay as they were.
void TViewsLayer::Redraw(bool pathsRestart) {
    if (!layer_) return;
    forms::TDirtyTiles tiles(layer_->Width(), layer_->Height());
    TRect bounds;
    // What is cleared is whole tiles: the paths are drawn again wherever those reach.
    const auto add = [&](const TRect& box) {
        tiles.Add(box);
        bounds |= InTiles(box) & TRect(0, 0, layer_->Width(), layer_->Height());
    };
    for (const TMark& m : drawn_) add(m.box);
    std::vector<TMark> marks = PlanMarks();
    for (const TMark& m : marks) add(m.box);
    // The paths taken away or begun afresh: every dot drawn so far goes.
    if (pathsRestart) {
        add(dotsBox_);
        dotsBox_ = TRect();
        pathsDrawn_ = 0;
    }
    const bool pathsShown = shown_.Has(TView::Paths);
    if (pathsShown) {
        const TRect added = AddPathBoxes(pathsDrawn_, tiles);
        bounds |= InTiles(added) & TRect(0, 0, layer_->Width(), layer_->Height());
        dotsBox_ |= added;
    }
    if (tiles.Empty()) return;

    layer_->Clear(tiles);
    forms::TLayerPainter painter(*layer_);
    for (const TMark& m : marks)
        if (m.underPaths) Draw(painter, m);
    if (pathsShown) DrawPaths(bounds);
    for (const TMark& m : marks)
        if (!m.underPaths) Draw(painter, m);
    pathsDrawn_ = pathsShown ? paths_.size() : 0;
    drawn_ = std::move(marks);
    if (OnChange) tiles.Take([this](const TRect& r) { OnChange(r); });
}

}  // namespace views
