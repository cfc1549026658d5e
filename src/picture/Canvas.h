#pragma once
// Drawing on a TBitmap: lines with the pen, opaque text with the font. A line's pixels go
// through the pen mode's pixel routine, chosen once a line; a box's and a glyph's through
// Plot, which checks each against the picture's edges.
#include <cstdint>
#include <functional>
#include <string>

#include "Bitmap.h"
#include "Font.h"
#include "LineSteps.h"
#include "Pen.h"
#include "Rect.h"

namespace picture {

class TCanvas {
public:
    explicit TCanvas(TBitmap& bitmap) : bitmap_(bitmap) {}

    TPen Pen;
    TFont Font;
    TBrush Brush;

    void MoveTo(int x, int y);
    // A one-pixel line from the current position up to, not including, (x, y), clipped at
    // the bitmap's edges; (x, y) becomes the current position.
    void LineTo(int x, int y);
    // The text's cell box painted with the brush, then the glyphs in the font colour; the
    // pen mode never applies to text.
    void TextOut(int x, int y, const std::string& text);
    int TextWidth(const std::string& text);

    int PenX() const { return penX_; }
    int PenY() const { return penY_; }
    TBitmap& Bitmap() { return bitmap_; }

    // Called after every operation that drew, with the rectangle it may have changed, so
    // that the picture's owner can repaint that part.
    using TOnChange = std::function<void(const TRect& touched)>;
    void SetOnChange(TOnChange onChange) { onChange_ = std::move(onChange); }

private:
    void Plot(int x, int y, TColor color, TPenMode mode);
    template <class Pixel>
    void Walk(const TLineWalk& walk, Pixel pixel);
    void FillRect(int left, int top, int width, int height, TColor color);
    void Changed(const TRect& touched);
    TRect Box(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1) const;

    TBitmap& bitmap_;
    int penX_ = 0;
    int penY_ = 0;
    TOnChange onChange_;
};

}  // namespace picture
