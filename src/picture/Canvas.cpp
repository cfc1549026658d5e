#include "Canvas.h"

#include "LineSteps.h"

#include <algorithm>

namespace picture {

namespace {
constexpr int kPixelsPerPiece = 8;

// What the pen does to a pixel's blue, green and red bytes, chosen once a line rather than
// at every pixel.
struct TCopyPixel {
    std::uint8_t blue, green, red;
    void operator()(std::uint8_t* p) const { p[0] = blue, p[1] = green, p[2] = red; }
};
struct TNotXorPixel {
    std::uint8_t blue, green, red;
    void operator()(std::uint8_t* p) const {
        p[0] = static_cast<std::uint8_t>(~(blue ^ p[0]));
        p[1] = static_cast<std::uint8_t>(~(green ^ p[1]));
        p[2] = static_cast<std::uint8_t>(~(red ^ p[2]));
    }
};

// The rectangle two pixels of a line span: its pixels move steadily away from its start.
inline TRect Between(TPoint p, TPoint q) {
    return TRect::Spanning({std::min(p.X, q.X), std::min(p.Y, q.Y)}, {std::max(p.X, q.X), std::max(p.Y, q.Y)});
}
}  // namespace

void TCanvas::Plot(int x, int y, TColor color, TPenMode mode) {
    if (!bitmap_.Contains(x, y)) return;
    std::uint8_t* p = bitmap_.PixelAt(x, y);
    const std::uint8_t blue = BlueOf(color), green = GreenOf(color), red = RedOf(color);
    if (mode == TPenMode::pmCopy) TCopyPixel{blue, green, red}(p);
    else TNotXorPixel{blue, green, red}(p);
}

void TCanvas::MoveTo(int x, int y) {
    penX_ = x;
    penY_ = y;
}

void TCanvas::LineTo(int x, int y) {
    const TLineWalk walk = PlanLine(penX_, penY_, x, y, bitmap_.Width(), bitmap_.Height());
    const TColor color = Pen.Color;
    const std::uint8_t blue = BlueOf(color), green = GreenOf(color), red = RedOf(color);
    if (Pen.Mode == TPenMode::pmCopy) Walk(walk, TCopyPixel{blue, green, red});
    else Walk(walk, TNotXorPixel{blue, green, red});
    MoveTo(x, y);
}

// The walk keeps to the picture (its clipping finds exactly the visible part), so its
// pixels are written without a check each: the address takes one step along the major axis
// a pixel and one across whenever the offset grows, which it does when i * minorLength +
// (length + 1) / 2 - 1 passes a multiple of length (the offset's rounding, a tie down). A
// slanting line is told in short pieces: its bounding box would be mostly untouched.
template <class Pixel>
void TCanvas::Walk(const TLineWalk& w, Pixel pixel) {
    if (w.first > w.last) {
        Changed(TRect());  // told even when empty: rows written since the last drawing go with it
        return;
    }
    const std::ptrdiff_t rowBytes = bitmap_.RowBytes();
    const std::ptrdiff_t majorStride = w.majorStep * (w.xMajor ? 3 : rowBytes);
    const std::ptrdiff_t minorStride = w.minorStep * (w.xMajor ? rowBytes : 3);
    const std::uint64_t length = w.length, minorLength = w.minorLength;
    std::int64_t i = w.first, offset = static_cast<std::int64_t>(w.quotient);
    std::uint64_t sum = w.remainder + (length + 1) / 2 - 1;  // below 2 * length
    if (sum >= length) sum -= length, ++offset;
    const auto at = [&] {
        const int a = static_cast<int>(w.majorStart + w.majorStep * i);
        const int b = static_cast<int>(w.minorStart + w.minorStep * offset);
        return w.xMajor ? TPoint{a, b} : TPoint{b, a};
    };
    const TPoint start = at();
    std::uint8_t* p = bitmap_.PixelAt(start.X, start.Y);
    const auto step = [&] {
        ++i;
        p += majorStride;
        sum += minorLength;  // minorLength <= length: at most one carry
        // A branch, not a select: the next address then need not wait for the comparison,
        // which measured a sixth of the frame slower.
        if (sum >= length) {
            sum -= length;
            ++offset;
            p += minorStride;
        }
    };
    for (;;) {
        const TPoint first = at();
        const std::int64_t end = std::min(w.last, i + (kPixelsPerPiece - 1));
        const bool whole = end - i == kPixelsPerPiece - 1;
        for (;;) {
            pixel(p);
            if (i == end) break;
            step();
        }
        Changed(Between(first, at()));
        if (i == w.last) {
            if (whole) Changed(TRect());  // a line ends with its last piece told, empty if it was whole
            return;
        }
        step();
    }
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
