/*
 * Keeps the pixels in one block of rows, together with a rectangle of what was written through
 * them. The const ScanLine checks the row number for the other methods here. The writable one also
 * widens the written rectangle, unless the row lies in the current TWriting's box, which was added
 * beforehand.
 */
#include "Bitmap.h"

#include <stdexcept>

#include "RowWords.h"

namespace picture {

// Rows are padded to a multiple of four bytes: width 5 gives (15 + 3) & ~3 = 16. Filling through
// Row leaves written_ empty.
TBitmap::TBitmap(int width, int height, TColor fill)
    : width_(width),
      height_(height),
      rowBytes_((width * 3 + 3) & ~3),
      // RowWords may read a little past the last row's last pixel.
      bytes_(static_cast<std::size_t>(rowBytes_) * height + kRowWordsOverread) {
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

// Restoring the outer box lets these nest, provided they end in reverse order.
TBitmap::TWriting::~TWriting() { bitmap_.writing_ = outer_; }

// A box is added only when its TWriting starts, so later writes inside it are not recorded again
// after this call.
TRect TBitmap::TakeWritten() { return std::exchange(written_, TRect()); }

TColor TBitmap::Pixel(int x, int y) const {
    const std::uint8_t* p = ScanLine(y) + 3 * x;
    return RGB(p[2], p[1], p[0]);
}

void TBitmap::RowAsWords(int y, int left, int count, std::uint32_t top, std::uint32_t* to) const {
    RowWords(ScanLine(y) + 3 * left, count, top, to);
}

void TBitmap::BandAsWords(const TRect& part, std::uint32_t top, std::uint32_t* to, int stride) const {
    if (part.IsEmpty()) return;
    const std::uint8_t* from = ScanLine(part.Top()) + 3 * part.Left();
    ScanLine(part.Bottom());  // the last row too is inside
    for (int y = part.Top(); y <= part.Bottom(); ++y, from += rowBytes_, to += stride)
        RowWords(from, part.Width(), top, to);
}

}  // namespace picture
