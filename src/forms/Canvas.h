#pragma once
// Drawing on a TBitmap: lines with the pen, opaque text with the font. Every pixel a line
// touches goes through Plot, the one place that applies the pen mode.
#include <QFont>
#include <functional>
#include <string>

#include "Bitmap.h"
#include "Font.h"
#include "Pen.h"

namespace forms {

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

    // Called after every operation that drew, so that the picture's owner can repaint.
    void SetOnChange(std::function<void()> onChange) { onChange_ = std::move(onChange); }

private:
    void Plot(int x, int y, TColor color, TPenMode mode);
    void FillRect(int left, int top, int width, int height, TColor color);
    const QFont& QtFont();
    void Changed();

    TBitmap& bitmap_;
    int penX_ = 0;
    int penY_ = 0;
    std::function<void()> onChange_;
    // The Qt font of the last (name, height) asked for; looking it up costs more than a label.
    std::string cachedName_;
    int cachedHeight_ = 0;
    QFont cachedFont_;
};

}  // namespace forms
