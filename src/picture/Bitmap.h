#pragma once
// A 24-bit picture: rows of blue-green-red bytes, row 0 at the top. Canvas operations and
// writes through ScanLine act on the same bytes, in the order they are issued.
#include <cstdint>
#include <utility>
#include <vector>

#include "Color.h"
#include "Rect.h"

namespace picture {

class TBitmap {
public:
    TBitmap(int width, int height, TColor fill);

    int Width() const { return width_; }
    int Height() const { return height_; }
    int RowBytes() const { return rowBytes_; }

    // The address of row y; out-of-range rows are an error, never a stray pointer. A row
    // handed out for writing is taken as written whole, unless a TWriting names the part
    // of it being written; either way it reaches the screen with the next repaint.
    std::uint8_t* ScanLine(int y);
    const std::uint8_t* ScanLine(int y) const;

    // While it lives, writes through ScanLine stay inside the given rectangle.
    class TWriting {
    public:
        TWriting(TBitmap& bitmap, const TRect& box);
        ~TWriting();
        TWriting(const TWriting&) = delete;
        TWriting& operator=(const TWriting&) = delete;

    private:
        TBitmap& bitmap_;
        TRect outer_;
    };
    // What was written through rows since the last call: the next repaint must cover it.
    TRect TakeWritten();

    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    TColor Pixel(int x, int y) const;

    // Pixels left .. left + count - 1 of row y as 32-bit words: red, green and blue in the
    // low three bytes, the given top byte above them.
    void RowAsWords(int y, int left, int count, std::uint32_t top, std::uint32_t* to) const;
    // The same for every row of a part inside the picture, the rows stride words apart.
    void BandAsWords(const TRect& part, std::uint32_t top, std::uint32_t* to, int stride) const;

private:
    friend class TCanvas;  // it reports what it draws itself
    // A pixel known to lie inside, as the canvas's clipped lines and boxes are.
    std::uint8_t* PixelAt(int x, int y) { return bytes_.data() + static_cast<std::size_t>(rowBytes_) * y + 3 * x; }
    std::uint8_t* Row(int y) { return const_cast<std::uint8_t*>(std::as_const(*this).ScanLine(y)); }

    int width_;
    int height_;
    int rowBytes_;
    std::vector<std::uint8_t> bytes_;
    TRect written_;  // rows written through ScanLine, not yet repainted
    TRect writing_;  // what the current TWriting allows; empty: none
};

}  // namespace picture
