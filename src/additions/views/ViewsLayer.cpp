#include "ViewsLayer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "AreaLabel.h"
#include "EigenLinesDrawing.h"
#include "i18n/Languages.h"
#include "ViewColours.h"
#include "numbers/NumbersTable.h"
#include "picture/Font.h"
#include "picture/LayerPainter.h"
#include "program/Graph2d_2005.h"
#include "yourmap/FrameLines.h"
#include <forms/Image.h>

namespace additions::views {

using picture::TColor;
using picture::TPoint;
using picture::TRect;

namespace {

// How the views are drawn, beside their colours.
struct TLook {
    int headLength = 9, headHalfWidth = 4;
    int labelDistance = 12;                  // from a tip or a corner to its tag's centre
    int tagCell = 13;                        // the tags' character cell, in pixels
    int areaTagTries = 5, areaTagStep = 12;  // how far the area's tag moves out to stand clear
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
};

struct TViewsLayer::TCachedTag {
    std::string text;
    TColor ink, box;
    picture::TLayerPainter::TTagPicture picture;
};

namespace {

using TMark = TViewsLayer::TMark;

// Tags are made again only when there are more than this many different ones.
constexpr std::size_t kTagsKept = 16;

TPoint Held(std::int64_t x, std::int64_t y) {
    return {static_cast<int>(std::clamp(x, -kFarOut, kFarOut)), static_cast<int>(std::clamp(y, -kFarOut, kFarOut))};
}

const picture::TGlyphFace& TagFace() {
    static const picture::TGlyphFace& face = picture::FaceFor(picture::TFont{.Height = kLook.tagCell});
    return face;
}

// A direction on the picture from one in the world, whose y runs up; a zero one points right.
// Only the basic operations, which every target rounds alike: no library function, whose
// last bit may differ from one system to another.
struct TDirection {
    double x = 1, y = 0;
};
TDirection OnPicture(double worldX, double worldY) {
    // Scaled first, so that neither a tiny nor a huge vector loses its direction.
    const double scale = std::max(std::abs(worldX), std::abs(worldY));
    if (!(scale > 0) || !std::isfinite(scale)) return {};
    const double x = worldX / scale, y = worldY / scale, length = std::sqrt(x * x + y * y);
    return {x / length, -y / length};
}

// The nearest whole number of pixels, a half rounded up; offsets are a few pixels long.
std::int64_t Nearest(double v) {
    const double up = v + 0.5;
    const auto i = static_cast<std::int64_t>(up);
    return i - (up < static_cast<double>(i));
}

TPoint Along(TPoint from, TDirection d, double pixels) {
    return Held(from.X + Nearest(d.x * pixels), from.Y + Nearest(d.y * pixels));
}

TMark Line(TPoint from, TPoint to, TColor colour) {
    TMark m;
    m.kind = TMark::TKind::Line;
    m.points = {from, to};
    m.count = 2;
    m.colour = colour;
    m.box = picture::TLayerPainter::LineBox(from, to);
    return m;
}

TMark Fill(std::initializer_list<TPoint> corners, TColor colour, std::uint8_t cover) {
    TMark m;
    m.kind = TMark::TKind::Fill;
    m.colour = colour;
    for (TPoint p : corners) m.points[m.count++] = p;
    m.cover = cover;
    m.box = picture::TLayerPainter::PolygonBox(std::span(m.points.data(), m.count));
    return m;
}

// A tag of that size centred on a point, kept whole on the picture.
TMark Tag(TPoint centre, std::string text, picture::TSize size, TColor ink, TColor box, picture::TSize picture) {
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
    const TPoint left = Along(base, {-d.y, d.x}, kLook.headHalfWidth),
                 right = Along(base, {d.y, -d.x}, kLook.headHalfWidth);
    marks.push_back(Fill({tip, left, right}, colour, 255));
}

// A path's pixel is drawn as a small plus, so that it shows on a projector.
constexpr std::array<TPoint, 5> kDot{TPoint{0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}};
TRect DotBox(TPixelPoint p) { return TRect(p.X - 1, p.Y - 1, 3, 3); }

}  // namespace

TViewsLayer::TViewsLayer(const TDraw2D& drawing) : drawing_(drawing) {
    for (int i = 1; i <= 3; ++i) matrix_(i, i) = 1;
}

TViewsLayer::~TViewsLayer() = default;

void TViewsLayer::SetShown(TViewSet shown) {
    if (shown == shown_) return;
    const bool pathsChange = shown.Has(TView::Paths) != shown_.Has(TView::Paths);
    shown_ = shown;
    if (!marks_) return;
    CatchUp();
    if (pathsChange && shown_.Has(TView::Paths)) DrawPaths(0);
    if (pathsChange && !shown_.Has(TView::Paths)) ClearPaths();
    RedrawMarks();
    Tell();
}

void TViewsLayer::SceneDrawn() {
    const picture::TBitmap* picture = drawing_.Image1->Bitmap();
    if (!picture) return;
    if (!marks_ || marks_->Width() != picture->Width() || marks_->Height() != picture->Height()) {
        paths_layer_ = std::make_unique<picture::TLayer>(picture->Width(), picture->Height());
        marks_ = std::make_unique<picture::TLayer>(picture->Width(), picture->Height());
        marks_->SetBelow(paths_layer_.get());
        tiles_ = std::make_unique<picture::TDirtyTiles>(picture->Width(), picture->Height());
        pathTiles_ = std::make_unique<picture::TDirtyTiles>(picture->Width(), picture->Height());
        drawn_.clear();
        pathsBox_ = TRect();
    }
    matrix_ = TMatrix3{};
    for (int i = 1; i <= 3; ++i) matrix_(i, i) = 1;
    determinant_ = 1;
    corners_ = {drawing_.VertexA, drawing_.VertexB, drawing_.VertexC};
    // The mapping is set by the scene and holds until the next.
    origin_ = {drawing_.ScreenX(0), drawing_.ScreenY(0)};
    for (int i = 0; i < 3; ++i) cornerPixels_[i] = {drawing_.ScreenX(corners_[i].X), drawing_.ScreenY(corners_[i].Y)};
    frame_.reset();
    eigenLines_.reset();
    behind_ = false;
    ClearPaths();
    pathCorners_.clear();
    paths_.clear();
    RedrawMarks();
    Tell();
}

// With no view shown a frame is only kept: the views work it out when one is shown.
void TViewsLayer::FrameDrawn(const TMovieFrame& frame) {
    if (!marks_) return;
    frame_ = frame;
    eigenLines_.reset();
    if (frame.frame == 1) {
        ClearPaths();
        pathCorners_.clear();
        paths_.clear();
    }
    pathCorners_.push_back(frame.shown);
    behind_ = true;
    if (shown_.Empty()) return;
    if (shown_.Has(TView::Paths)) DrawPaths(pathCorners_.size() - 1);
    CatchUp();
    RedrawMarks();
    Tell();
}

// The last frame's numbers and pixels, worked out if they are not.
void TViewsLayer::CatchUp() {
    if (behind_ && frame_) {
        matrix_ = frame_->matrix;
        determinant_ = numbers::Determinant(*frame_);
        corners_ = frame_->shown;
        // The paths may have worked out the last frame's pixels already.
        const bool pathsHaveThem = !paths_.empty() && paths_.size() == pathCorners_.size();
        cornerPixels_ = pathsHaveThem ? paths_.back() : numbers::PixelsOf(*frame_, drawing_);
    }
    behind_ = false;
}

void TViewsLayer::PlanMarks(std::vector<TMark>& marks) const {
    marks.clear();
    const picture::TSize picture{marks_->Width(), marks_->Height()};
    const auto pixel = [this](double x, double y) { return Held(drawing_.ScreenX(x), drawing_.ScreenY(y)); };
    const TMatrix3& m = matrix_;
    const bool square = shown_.Has(TView::Square), vectors = shown_.Has(TView::Vectors);
    if (shown_.Has(TView::Eigen)) AddEigenLines(marks, picture);
    if (!square && !vectors && !shown_.Has(TView::Names)) return;
    const TPoint origin = Held(origin_.X, origin_.Y);
    const TPoint e1 = square || vectors ? pixel(m(1, 1), m(1, 2)) : origin;
    const TPoint e2 = square || vectors ? pixel(m(2, 1), m(2, 2)) : origin;
    if (square) {
        // Where (1, 1) goes, from the tips: within a pixel of its own mapping.
        const TPoint far{e1.X + e2.X - origin.X, e1.Y + e2.Y - origin.Y};
        const TColor colour = determinant_ < 0 ? kViewColours.reversed : kViewColours.kept;
        marks.push_back(Fill({origin, e1, far, e2}, colour, kViewColours.squareCover));
        for (auto [a, b] : {std::pair{origin, e1}, {e1, far}, {far, e2}, {e2, origin}})
            marks.push_back(Line(a, b, colour));
    }
    if (vectors) {
        const TDirection d1 = OnPicture(m(1, 1), m(1, 2)), d2 = OnPicture(m(2, 1), m(2, 2));
        AddArrow(marks, origin, e1, d1, kViewColours.firstVector);
        AddArrow(marks, origin, e2, d2, kViewColours.secondVector);
        marks.push_back(
            TagAt(Along(e1, d1, kLook.labelDistance), "e1", kViewColours.lightInk, kViewColours.firstVector, picture));
        marks.push_back(
            TagAt(Along(e2, d2, kLook.labelDistance), "e2", kViewColours.darkInk, kViewColours.secondVector, picture));
    }
    if (shown_.Has(TView::Names)) {
        const double cx = (corners_[0].X + corners_[1].X + corners_[2].X) / 3;
        const double cy = (corners_[0].Y + corners_[1].Y + corners_[2].Y) / 3;
        static constexpr std::array kNames{"A", "B", "C"};
        for (int i = 0; i < 3; ++i) {
            const TDirection out = OnPicture(corners_[i].X - cx, corners_[i].Y - cy);
            const TPoint at = Held(cornerPixels_[i].X, cornerPixels_[i].Y);
            marks.push_back(TagAt(Along(at, out, kLook.labelDistance), kNames[i], kViewColours.darkInk,
                                  kViewColours.corners, picture));
        }
    }
    if (square) AddAreaTag(marks, {e1.X + e2.X - origin.X, e1.Y + e2.Y - origin.Y}, picture);
}

// Under the other views: they stand on the lines.
void TViewsLayer::AddEigenLines(std::vector<TMark>& marks, picture::TSize picture) const {
    if (!eigenLines_)
        eigenLines_ = frame_ ? yourmap::FrameEigenLines(*frame_) : yourmap::EigenLinesOf(yourmap::IdentityMap());
    const TEigenLinesDrawing drawing =
        DrawEigenLines(*eigenLines_, Held(origin_.X, origin_.Y), drawing_.ScaleX, drawing_.ScaleY, picture);
    for (const TEigenLinesDrawing::TStroke& s : drawing.strokes)
        marks.push_back(Line(Held(s.from.X, s.from.Y), Held(s.to.X, s.to.Y), kViewColours.eigenLines));
    for (const TEigenLinesDrawing::TLabel& l : drawing.labels)
        marks.push_back(TagAt(l.centre, l.text, kViewColours.darkInk, kViewColours.eigenLines, picture));
}

// Beyond the square's far corner, (1, 1)'s image, as near as it stands clear of the other tags.
void TViewsLayer::AddAreaTag(std::vector<TMark>& marks, TPoint far, picture::TSize picture) const {
    const TMatrix3& m = matrix_;
    const TDirection out = OnPicture(m(1, 1) + m(2, 1), m(1, 2) + m(2, 2));
    const TColor colour = determinant_ < 0 ? kViewColours.reversed : kViewColours.kept;
    const std::string& text = AreaText();
    const picture::TSize size = TagPicture(text, kViewColours.darkInk, colour).size;
    const auto clear = [&marks](const TMark& tag) {
        for (const TMark& other : marks)
            if (other.kind == TMark::TKind::Tag && !(other.box & tag.box).IsEmpty()) return false;
        return true;
    };
    TMark tag;
    for (int step = 0; step < kLook.areaTagTries; ++step) {
        tag = Tag(Along(far, out, kLook.labelDistance + 8 + step * kLook.areaTagStep), text, size, kViewColours.darkInk,
                  colour, picture);
        if (clear(tag)) break;
    }
    marks.push_back(std::move(tag));
}

// A tag's size is its picture's, made once for the tags drawn anyway.
TMark TViewsLayer::TagAt(TPoint centre, std::string text, TColor ink, TColor box, picture::TSize picture) const {
    const picture::TSize size = TagPicture(text, ink, box).size;
    return Tag(centre, std::move(text), size, ink, box, picture);
}

// The area's words are written again only when the determinant's hundredths or the language change.
const std::string& TViewsLayer::AreaText() const {
    const i18n::TLanguage* language = &i18n::InUse();
    const std::optional<std::int64_t> key = AreaLabelKey(determinant_);
    // The same hundredths, or else the same bits: a zero's sign, which the words may write,
    // included.
    const bool same =
        areaText_ && areaText_->language == language &&
        (key ? areaText_->key == key : std::memcmp(&areaText_->determinant, &determinant_, sizeof determinant_) == 0);
    if (!same) areaText_ = TAreaText{determinant_, key, language, AreaLabel(determinant_)};
    return areaText_->text;
}

const picture::TLayerPainter::TTagPicture& TViewsLayer::TagPicture(const std::string& text, TColor ink,
                                                                   TColor box) const {
    for (const TCachedTag& t : tags_)
        if (t.text == text && t.ink == ink && t.box == box) return t.picture;
    if (tags_.size() >= kTagsKept) tags_.erase(tags_.begin());
    tags_.push_back({text, ink, box, picture::TLayerPainter::MakeTag(text, ink, box, TagFace())});
    return tags_.back().picture;
}

void TViewsLayer::Tell() {
    for (picture::TDirtyTiles* tiles : {pathTiles_.get(), tiles_.get()})
        tiles->Take([this](const TRect& r) {
            if (OnChange) OnChange(r);
        });
}

// The paths' layer is cleared where it holds pixels; the change is told with the marks'.
void TViewsLayer::ClearPaths() {
    if (!paths_layer_ || pathsBox_.IsEmpty()) return;
    picture::TDirtyTiles& tiles = *pathTiles_;
    tiles.Add(pathsBox_);
    paths_layer_->Clear(tiles);
    pathsBox_ = TRect();
}

// The paths' pixels from that frame on, worked out as they are first drawn; the tiles of the
// new pixels are told with the next redraw of the marks.
void TViewsLayer::DrawPaths(std::size_t fromFrame) {
    for (std::size_t f = paths_.size(); f < pathCorners_.size(); ++f) {
        std::array<TPixelPoint, 3> pixels;
        for (int i = 0; i < 3; ++i)
            pixels[i] = {drawing_.ScreenX(pathCorners_[f][i].X), drawing_.ScreenY(pathCorners_[f][i].Y)};
        paths_.push_back(pixels);
    }
    picture::TLayerPainter painter(*paths_layer_);
    picture::TDirtyTiles& tiles = *pathTiles_;
    const TRect picture(0, 0, paths_layer_->Width(), paths_layer_->Height());
    for (std::size_t f = fromFrame; f < paths_.size(); ++f)
        for (const TPixelPoint& p : paths_[f]) {
            for (const TPoint d : kDot) painter.Plot(p.X + d.X, p.Y + d.Y, kViewColours.corners);
            const TRect box = DotBox(p) & picture;
            tiles.Add(box);
            pathsBox_ |= box;
        }
}

// A mark that stands where it stood, as it was: the eigen lines on a straight path, a tag
// that did not move.
bool operator==(const TViewsLayer::TMark& a, const TViewsLayer::TMark& b) {
    const auto same = [](TPoint p, TPoint q) { return p.X == q.X && p.Y == q.Y; };
    return a.box == b.box && a.kind == b.kind && a.count == b.count &&
           std::equal(a.points.begin(), a.points.begin() + a.count, b.points.begin(), same) && a.colour == b.colour &&
           a.ink == b.ink && a.cover == b.cover && a.text == b.text;
}

// What changed is cleared and drawn again whole: the tiles of the marks drawn before and of
// those drawn now, but for the marks that stayed as they were, at the same place in the
// list (so in the same order among themselves). Every mark lies inside its own box, so a tile outside the boxes cleared holds
// only marks that stayed, drawn in the same order as before: it is what a drawing from
// nothing gives, and it is neither drawn again nor told. Around them every mark that
// reaches there is drawn again, in order, and only there.
void TViewsLayer::RedrawMarks() {
    if (!marks_) return;
    picture::TDirtyTiles& tiles = *tiles_;
    std::vector<TMark>& marks = planned_;
    PlanMarks(marks);
    // The views plan their marks in one order, so a mark that stayed stands where it stood
    // in the list too.
    stayedBefore_.assign(drawn_.size(), false);
    stayedNow_.assign(marks.size(), false);
    for (std::size_t i = 0; i < std::min(drawn_.size(), marks.size()); ++i)
        stayedBefore_[i] = stayedNow_[i] = drawn_[i] == marks[i];
    // A mark inside the box of the one before it adds no tile.
    TRect cleared;  // around every box cleared
    const auto addBoxes = [&tiles, &cleared](const std::vector<TMark>& marks, const std::vector<bool>& stayed) {
        TRect last;
        for (std::size_t i = 0; i < marks.size(); ++i) {
            const TMark& m = marks[i];
            if (stayed[i] || ((m.box & last) == m.box && !m.box.IsEmpty())) continue;
            tiles.Add(m.box);
            cleared |= m.box;
            last = m.box;
        }
    };
    addBoxes(drawn_, stayedBefore_);
    addBoxes(marks, stayedNow_);
    if (tiles.Empty()) {
        std::swap(drawn_, marks);
        return;
    }
    marks_->Clear(tiles);
    // Out to the whole tiles the boxes lie in.
    constexpr int kTile = picture::TDirtyTiles::kTileSize;
    const int left = cleared.Left() - (cleared.Left() % kTile + kTile) % kTile;
    const int top = cleared.Top() - (cleared.Top() % kTile + kTile) % kTile;
    cleared = TRect::Spanning({left, top}, {cleared.Right() | (kTile - 1), cleared.Bottom() | (kTile - 1)});
    picture::TLayerPainter painter(*marks_, cleared);
    for (std::size_t i = 0; i < marks.size(); ++i) {
        const TMark& m = marks[i];
        if (stayedNow_[i] && (m.box & cleared).IsEmpty()) continue;
        switch (m.kind) {
        case TMark::TKind::Fill: painter.FillConvex(std::span(m.points.data(), m.count), m.colour, m.cover); break;
        case TMark::TKind::Line: painter.Line(m.points[0], m.points[1], m.colour); break;
        case TMark::TKind::Tag: painter.Put(m.points[0], TagPicture(m.text, m.ink, m.colour)); break;
        }
    }
    std::swap(drawn_, marks);
}

}  // namespace additions::views
