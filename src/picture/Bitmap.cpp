#include "Bitmap.h"

#include <cstring>
#include <stdexcept>

namespace picture {

TBitmap::TBitmap(int width, int height, TColor fill)
    : width_(width),
      height_(height),
      rowBytes_((width * 3 + 3) & ~3),
      bytes_(static_cast<std::size_t>(rowBytes_) * height) {
    for (int y = 0; y < height_; ++y) {
        std::uint8_t* row = Row(y);
        for (int x = 0; x < width_; ++x) {
            row[3 * x] = BlueOf(fill);
            row[3 * x + 1] = GreenOf(fill);
            row[3 * x + 2] = RedOf(fill);
        }
    }
}

std::uint8_t* TBitmap::ScanLine(int y) {
    std::uint8_t* row = Row(y);
    if (writing_.IsEmpty() || y < writing_.Top() || y > writing_.Bottom()) written_ |= TRect(0, y, width_, 1);
    return row;
}

const std::uint8_t* TBitmap::ScanLine(int y) const {
    if (y < 0 || y >= height_) throw std::out_of_range("Scan line index out of range");
    return bytes_.data() + static_cast<std::size_t>(rowBytes_) * y;
}

TBitmap::TWriting::TWriting(TBitmap& bitmap, const TRect& box) : bitmap_(bitmap), outer_(bitmap.writing_) {
    const TRect inside = box & TRect(0, 0, bitmap.width_, bitmap.height_);
    bitmap_.writing_ = inside;
    bitmap_.written_ |= inside;
}

TBitmap::TWriting::~TWriting() { bitmap_.writing_ = outer_; }

TRect TBitmap::TakeWritten() { return std::exchange(written_, TRect()); }

TColor TBitmap::Pixel(int x, int y) const {
    const std::uint8_t* p = ScanLine(y) + 3 * x;
    return RGB(p[2], p[1], p[0]);
}

// Four pixels at a time from three words of blue-green-red bytes.
void TBitmap::RowAsWords(int y, int left, int count, std::uint32_t top, std::uint32_t* to) const {
    const std::uint8_t* from = ScanLine(y) + 3 * left;
    int x = 0;
    for (; x + 4 <= count; x += 4, from += 12) {
        std::uint32_t w[3];
        std::memcpy(w, from, sizeof w);
        to[x] = top | (w[0] & 0xffffff);
        to[x + 1] = top | w[0] >> 24 | (w[1] & 0xffff) << 8;
        to[x + 2] = top | w[1] >> 16 | (w[2] & 0xff) << 16;
        to[x + 3] = top | w[2] >> 8;
    }
    for (; x < count; ++x, from += 3)
        to[x] = top | std::uint32_t{from[2]} << 16 | std::uint32_t{from[1]} << 8 | from[0];
}

}  // namespace picture
