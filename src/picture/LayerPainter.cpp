#include "LayerPainter.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "LineSteps.h"

namespace forms {

void TLayerPainter::Plot(int x, int y, TColor colour, std::uint8_t cover) {
    if (layer_.Contains(x, y)) layer_.Set(x, y, colour, cover);
}

void TLayerPainter::Line(TPoint from, TPoint to, TColor colour) {
    ForEachLinePixel(from.X, from.Y, to.X, to.Y, layer_.Width(), layer_.Height(),
                     [&](int x, int y) { Plot(x, y, colour); });
    Plot(to.X, to.Y, colour);
}

// Row by row: where the row's centre line crosses the edges, in exact double arithmetic on
// integer corners, so every target fills the same pixels.
void TLayerPainter::FillConvex(std::span<const TPoint> corners, TColor colour, std::uint8_t cover) {
    if (corners.size() < 3) return;
    const TRect box = PolygonBox(corners) & TRect(0, 0, layer_.Width(), layer_.Height());
    for (int y = box.Top(); y <= box.Bottom(); ++y) {
        const double centre = y + 0.5;
        double left = std::numeric_limits<double>::infinity(), right = -left;
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const TPoint a = corners[i], b = corners[(i + 1) % corners.size()];
            if ((a.Y <= centre) == (b.Y <= centre)) continue;   // the edge does not reach the row
            const double x = a.X + (centre - a.Y) * (b.X - a.X) / (b.Y - a.Y);
            left = std::min(left, x);
            right = std::max(right, x);
        }
        if (!(left <= right)) continue;
        // Pixel x's centre is x + 0.5.
        const int first = std::max(box.Left(), static_cast<int>(std::ceil(left - 0.5)));
        const int last = std::min(box.Right(), static_cast<int>(std::floor(right - 0.5)));
        if (first <= last) layer_.Span(y, first, last, colour, cover);
    }
}

TSize TLayerPainter::TagSize(std::string_view text, const TGlyphFace& face) {
    int width = 0;
    ForEachCodePoint(text, [&](char32_t c) { width += face.Glyph(c).advance; });
    return {width + 2, face.cellHeight + 2};
}

void TLayerPainter::Tag(TPoint topLeft, std::string_view text, TColor ink, TColor box, const TGlyphFace& face) {
    const TSize size = TagSize(text, face);
    for (int y = topLeft.Y; y < topLeft.Y + size.Height; ++y)
        for (int x = topLeft.X; x < topLeft.X + size.Width; ++x) Plot(x, y, box);
    int pen = topLeft.X + 1;
    const int top = topLeft.Y + 1;
    ForEachCodePoint(text, [&](char32_t c) {
        const TGlyph& g = face.Glyph(c);
        const int rowBytes = (g.width + 7) / 8;
        for (int gy = 0; gy < g.height; ++gy) {
            const std::uint8_t* row = face.bits + g.bitsAt + static_cast<std::size_t>(gy) * rowBytes;
            for (int gx = 0; gx < g.width; ++gx)
                if (row[gx / 8] & (0x80 >> (gx % 8))) Plot(pen + g.left + gx, top + g.top + gy, ink);
        }
        pen += g.advance;
    });
}

TRect TLayerPainter::LineBox(TPoint from, TPoint to) {
    return TRect::Spanning({std::min(from.X, to.X), std::min(from.Y, to.Y)}, {std::max(from.X, to.X), std::max(from.Y, to.Y)});
}

TRect TLayerPainter::PolygonBox(std::span<const TPoint> corners) {
    TRect box;
    for (const TPoint p : corners) box |= TRect(p.X, p.Y, 1, 1);
    return box;
}

}  // namespace forms
