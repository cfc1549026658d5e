#include "Canvas.h"

#include "LineSteps.h"

#include <algorithm>

namespace picture {

namespace {
constexpr int kPixelsPerPiece = 8;
}  // namespace

void TCanvas::Plot(int x, int y, TColor color, TPenMode mode) {
    if (!bitmap_.Contains(x, y)) return;
    std::uint8_t* p = bitmap_.PixelAt(x, y);
    const std::uint8_t blue = BlueOf(color), green = GreenOf(color), red = RedOf(color);
    if (mode == TPenMode::pmCopy) {
        p[0] = blue, p[1] = green, p[2] = red;
    } else {
        p[0] = static_cast<std::uint8_t>(~(blue ^ p[0]));
        p[1] = static_cast<std::uint8_t>(~(green ^ p[1]));
        p[2] = static_cast<std::uint8_t>(~(red ^ p[2]));
    }
}

void TCanvas::MoveTo(int x, int y) {
    penX_ = x;
    penY_ = y;
}

void TCanvas::LineTo(int x, int y) {
    const TColor color = Pen.Color;
    const TPenMode mode = Pen.Mode;
    // A slanting line is told in short pieces: its bounding box would be mostly untouched.
    // The pixels of a line move steadily away from its start, so a piece's first and last
    // pixels span it.
    int inPiece = 0, firstX = 0, firstY = 0, lastX = 0, lastY = 0;
    ForEachLinePixel(penX_, penY_, x, y, bitmap_.Width(), bitmap_.Height(), [&](int px, int py) {
        Plot(px, py, color, mode);
        if (inPiece++ == 0) firstX = px, firstY = py;
        lastX = px, lastY = py;
        if (inPiece == kPixelsPerPiece) {
            Changed(Box(firstX, firstY, lastX, lastY));
            inPiece = 0;
        }
    });
    MoveTo(x, y);
    // Told even when empty: rows written since the last drawing go with it.
    Changed(inPiece > 0 ? Box(firstX, firstY, lastX, lastY) : TRect());
}

void TCanvas::FillRect(int left, int top, int width, int height, TColor color) {
    for (int y = top; y < top + height; ++y)
        for (int x = left; x < left + width; ++x) Plot(x, y, color, TPenMode::pmCopy);
}

namespace {
int WidthIn(const TGlyphFace& face, const std::string& text) {
    int width = 0;
    for (char c : text) width += face.Glyph(c).advance;
    return width;
}
}  // namespace

int TCanvas::TextWidth(const std::string& text) { return WidthIn(FaceFor(Font), text); }

void TCanvas::TextOut(int x, int y, const std::string& text) {
    const TGlyphFace& face = FaceFor(Font);
    const int width = WidthIn(face, text), height = face.cellHeight;
    FillRect(x, y, width, height, Brush.Color);
    // Glyph pixels stay inside the text's box, as the box is all that the text may change.
    const auto inBox = [&](std::int64_t px, std::int64_t py) {
        return px >= x && px < std::int64_t{x} + width && py >= y && py < std::int64_t{y} + height;
    };
    std::int64_t pen = x;
    for (char c : text) {
        const TGlyph& g = face.Glyph(c);
        const int rowBytes = (g.width + 7) / 8;
        for (int gy = 0; gy < g.height; ++gy) {
            const std::uint8_t* row = face.bits + g.bitsAt + static_cast<std::size_t>(gy) * rowBytes;
            for (int gx = 0; gx < g.width; ++gx) {
                if (!(row[gx / 8] & (0x80 >> (gx % 8)))) continue;
                const std::int64_t px = pen + g.left + gx, py = std::int64_t{y} + g.top + gy;
                if (inBox(px, py)) Plot(static_cast<int>(px), static_cast<int>(py), Font.Color, TPenMode::pmCopy);
            }
        }
        pen += g.advance;
    }
    Changed(Box(x, y, std::int64_t{x} + width - 1, std::int64_t{y} + height - 1));
}

// The rectangle between two corners, held within one pixel of the picture: its corners
// may lie anywhere in the 32-bit range, where int arithmetic on them would overflow.
TRect TCanvas::Box(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1) const {
    const auto inX = [&](std::int64_t v) { return static_cast<int>(std::clamp<std::int64_t>(v, -1, bitmap_.Width())); };
    const auto inY = [&](std::int64_t v) {
        return static_cast<int>(std::clamp<std::int64_t>(v, -1, bitmap_.Height()));
    };
    return TRect::Spanning({inX(std::min(x0, x1)), inY(std::min(y0, y1))},
                           {inX(std::max(x0, x1)), inY(std::max(y0, y1))});
}

void TCanvas::Changed(const TRect& touched) {
    if (onChange_) onChange_(touched & TRect(0, 0, bitmap_.Width(), bitmap_.Height()));
}

}  // namespace picture
