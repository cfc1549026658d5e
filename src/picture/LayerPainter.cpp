#include "LayerPainter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "LineSteps.h"

namespace picture {

namespace {

// Integer floor and ceiling of a value well inside the int range, without a library call.
int Floor(double v) {
    // The cast cuts towards zero, so a negative fraction lands one too high: -1.5 becomes -1, and
    // the comparison takes it to -2.
    const int i = static_cast<int>(v);
    return i - (v < i);
}
int Ceiling(double v) {
    const int i = static_cast<int>(v);
    return i + (v > i);
}

}  // namespace

void TLayerPainter::Plot(int x, int y, TColor colour, std::uint8_t cover) {
    if (x >= clip_.Left() && x <= clip_.Right() && y >= clip_.Top() && y <= clip_.Bottom())
        layer_.Set(x, y, colour, cover);
}

void TLayerPainter::Line(TPoint from, TPoint to, TColor colour) {
    // The walk keeps to the part, its pixels chosen from the line's start whatever the part
    // (the same line moved is the same pixels moved): they go in without a check each.
    const int left = clip_.Left(), top = clip_.Top();
    if (!clip_.IsEmpty())
        ForEachLinePixel(from.X - left, from.Y - top, to.X - left, to.Y - top, clip_.Width(), clip_.Height(),
                         [&](int x, int y) { layer_.Set(x + left, y + top, colour, 255); });
    Plot(to.X, to.Y, colour);
}

// Row by row: where the row's centre line crosses the edges, in exact double arithmetic on
// integer corners, so every target fills the same pixels.
void TLayerPainter::FillConvex(std::span<const TPoint> corners, TColor colour, std::uint8_t cover) {
    if (corners.size() < 3 || corners.size() > kMostCorners) return;
    const TRect box = PolygonBox(corners) & clip_;
    // Each edge that spans rows: its upper and lower row ends and its slope.
    struct TEdge {
        double top, bottom, x0, slope;
    };
    std::array<TEdge, kMostCorners> edges;
    std::size_t count = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const TPoint a = corners[i], b = corners[(i + 1) % corners.size()];
        if (a.Y == b.Y) continue;
        const double slope = static_cast<double>(b.X - a.X) / (b.Y - a.Y);
        edges[count++] = {static_cast<double>(std::min(a.Y, b.Y)), static_cast<double>(std::max(a.Y, b.Y)),
                          a.X - a.Y * slope, slope};
    }
    for (int y = box.Top(); y <= box.Bottom(); ++y) {
        const double centre = y + 0.5;
        double left = std::numeric_limits<double>::infinity(), right = -left;
        for (std::size_t i = 0; i < count; ++i) {
            const TEdge& e = edges[i];
            if (centre < e.top || centre > e.bottom) continue;  // the edge does not reach the row
            const double x = e.x0 + centre * e.slope;
            left = std::min(left, x);
            right = std::max(right, x);
        }
        if (!(left <= right)) continue;
        // Pixel x's centre is x + 0.5; both ends lie within the box's columns, so in int range.
        const int first = std::max(box.Left(), Ceiling(std::max(left, box.Left() - 1.0) - 0.5));
        const int last = std::min(box.Right(), Floor(std::min(right, box.Right() + 1.0) - 0.5));
        if (first <= last) layer_.Span(y, first, last, colour, cover);
    }
}

TSize TLayerPainter::TagSize(std::string_view text, const TGlyphFace& face) {
    const int width = ForEachPlacedGlyph(text, face, [](const TGlyph&, int, int) {});
    return {width + 2, face.cellHeight + 2};
}

// Written straight into the words, as a layer holds them: the box first, then each glyph's
// ink where it falls inside.
TLayerPainter::TTagPicture TLayerPainter::MakeTag(std::string_view text, TColor ink, TColor box,
                                                  const TGlyphFace& face) {
    TTagPicture tag{TagSize(text, face), {}};
    const int width = tag.size.Width, height = tag.size.Height;
    tag.words.assign(static_cast<std::size_t>(width) * height, 0xFF000000u | box);
    ForEachPlacedGlyph(text, face, [&](const TGlyph& g, int x, int y) {
        const int rowBytes = (g.width + 7) / 8;
        for (int gy = 0; gy < g.height; ++gy) {
            const int ty = 1 + y + g.top + gy;
            if (ty < 0 || ty >= height) continue;
            const std::uint8_t* row = face.bits + g.bitsAt + static_cast<std::size_t>(gy) * rowBytes;
            for (int gx = 0; gx < g.width; ++gx) {
                const int tx = 1 + x + g.left + gx;
                if ((row[gx / 8] & (0x80 >> (gx % 8))) && tx >= 0 && tx < width)
                    tag.words[static_cast<std::size_t>(ty) * width + tx] = 0xFF000000u | ink;
            }
        }
    });
    return tag;
}

void TLayerPainter::Put(TPoint topLeft, const TTagPicture& tag) {
    const TRect inside = TRect(topLeft.X, topLeft.Y, tag.size.Width, tag.size.Height) & clip_;
    if (inside.IsEmpty()) return;
    const std::uint32_t* from = tag.words.data() + static_cast<std::size_t>(inside.Top() - topLeft.Y) * tag.size.Width;
    layer_.Copy(inside, from + (inside.Left() - topLeft.X), tag.size.Width);
}

void TLayerPainter::Tag(TPoint topLeft, std::string_view text, TColor ink, TColor box, const TGlyphFace& face) {
    Put(topLeft, MakeTag(text, ink, box, face));
}

TRect TLayerPainter::LineBox(TPoint from, TPoint to) {
    return TRect::Spanning({std::min(from.X, to.X), std::min(from.Y, to.Y)},
                           {std::max(from.X, to.X), std::max(from.Y, to.Y)});
}

TRect TLayerPainter::PolygonBox(std::span<const TPoint> corners) {
    TRect box;
    // Each corner counts as a whole pixel; no corners give an empty box.
    for (const TPoint p : corners) box |= TRect(p.X, p.Y, 1, 1);
    return box;
}

}  // namespace picture
