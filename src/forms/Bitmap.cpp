/*
 * Keeps a picture's pixels in one block of bytes that is filled with a colour, reached by row and
 * lent to Qt for painting.
 */
#include "Bitmap.h"

#include <stdexcept>

namespace forms {

// Rows are padded to a multiple of four bytes: width 5 needs 15, and (15 + 3) & ~3 gives 16.
TBitmap::TBitmap(int width, int height, TColor fill)
    : width_(width), height_(height), rowBytes_((width * 3 + 3) & ~3),
      bytes_(static_cast<std::size_t>(rowBytes_) * height) {
    for (int y = 0; y < height_; ++y) {
        std::uint8_t* row = ScanLine(y);
        for (int x = 0; x < width_; ++x) {
            row[3 * x] = BlueOf(fill);
            row[3 * x + 1] = GreenOf(fill);
            row[3 * x + 2] = RedOf(fill);
        }
    }
}

std::uint8_t* TBitmap::ScanLine(int y) {
    if (y < 0 || y >= height_) throw std::out_of_range("Scan line index out of range");
    return bytes_.data() + static_cast<std::size_t>(rowBytes_) * y;
}

const std::uint8_t* TBitmap::ScanLine(int y) const {
    return const_cast<TBitmap*>(this)->ScanLine(y);
}

TColor TBitmap::Pixel(int x, int y) const {
    const std::uint8_t* p = ScanLine(y) + 3 * x;
    return RGB(p[2], p[1], p[0]);
}

// Made from const data, the QImage shares these bytes and copies them only if it is modified.
QImage TBitmap::AsImage() const {
    return QImage(bytes_.data(), width_, height_, rowBytes_, QImage::Format_BGR888);
}

}  // namespace forms
