#include "Canvas.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include "LineSteps.h"

#include <algorithm>

namespace forms {

namespace {
constexpr int kPixelsPerPiece = 8;
}  // namespace

void TCanvas::Plot(int x, int y, TColor color, TPenMode mode) {
    if (!bitmap_.Contains(x, y)) return;
    std::uint8_t* p = bitmap_.Row(y) + 3 * x;
    const std::uint8_t bgr[3] = {BlueOf(color), GreenOf(color), RedOf(color)};
    for (int i = 0; i < 3; ++i)
        p[i] = mode == TPenMode::pmCopy ? bgr[i] : static_cast<std::uint8_t>(~(bgr[i] ^ p[i]));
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
    Changed(inPiece > 0 ? Box(firstX, firstY, lastX, lastY) : QRect());
}

void TCanvas::FillRect(int left, int top, int width, int height, TColor color) {
    for (int y = top; y < top + height; ++y)
        for (int x = left; x < left + width; ++x) Plot(x, y, color, TPenMode::pmCopy);
}

const QFont& TCanvas::QtFont() {
    if (cachedName_ != Font.Name || cachedHeight_ != Font.Height || cachedName_.empty()) {
        cachedFont_ = ToQFont(Font.Name, Font.Height);
        cachedName_ = Font.Name;
        cachedHeight_ = Font.Height;
    }
    return cachedFont_;
}

int TCanvas::TextWidth(const std::string& text) {
    return QFontMetrics(QtFont()).horizontalAdvance(QString::fromStdString(text));
}

void TCanvas::TextOut(int x, int y, const std::string& text) {
    const QFont& font = QtFont();
    const QString qtext = QString::fromStdString(text);
    const QFontMetrics metrics(font);
    const int width = metrics.horizontalAdvance(qtext);
    const int height = CellHeight(Font);
    FillRect(x, y, width, height, Brush.Color);
    if (width > 0 && height > 0) {
        QImage glyphs(width, height, QImage::Format_ARGB32_Premultiplied);
        glyphs.fill(Qt::transparent);
        {
            QPainter painter(&glyphs);
            painter.setFont(font);
            painter.setPen(Qt::black);
            painter.drawText(0, metrics.ascent(), qtext);
        }
        for (int gy = 0; gy < height; ++gy) {
            const QRgb* row = reinterpret_cast<const QRgb*>(glyphs.constScanLine(gy));
            for (int gx = 0; gx < width; ++gx)
                if (qAlpha(row[gx]) >= 128) Plot(x + gx, y + gy, Font.Color, TPenMode::pmCopy);
        }
    }
    Changed(Box(x, y, std::int64_t{x} + width - 1, std::int64_t{y} + height - 1));
}

// The rectangle between two corners, held within one pixel of the picture: its corners
// may lie anywhere in the 32-bit range, where Qt's rectangle arithmetic would overflow.
QRect TCanvas::Box(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1) const {
    const auto inX = [&](std::int64_t v) { return static_cast<int>(std::clamp<std::int64_t>(v, -1, bitmap_.Width())); };
    const auto inY = [&](std::int64_t v) { return static_cast<int>(std::clamp<std::int64_t>(v, -1, bitmap_.Height())); };
    return QRect(QPoint(inX(std::min(x0, x1)), inY(std::min(y0, y1))), QPoint(inX(std::max(x0, x1)), inY(std::max(y0, y1))));
}

void TCanvas::Changed(const QRect& touched) {
    if (onChange_) onChange_(touched & QRect(0, 0, bitmap_.Width(), bitmap_.Height()));
}

}  // namespace forms
