#pragma once
// A 24-bit picture: rows of blue-green-red bytes, row 0 at the top. Canvas operations and
// writes through ScanLine act on the same bytes, in the order they are issued.
#include <QImage>
#include <cstdint>
#include <vector>

#include "Color.h"

namespace forms {

class TBitmap {
public:
    TBitmap(int width, int height, TColor fill);

    int Width() const { return width_; }
    int Height() const { return height_; }
    int RowBytes() const { return rowBytes_; }

    // The address of row y; out-of-range rows are an error, never a stray pointer.
    std::uint8_t* ScanLine(int y);
    const std::uint8_t* ScanLine(int y) const;

    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    TColor Pixel(int x, int y) const;

    // A view of the same bytes for painting; valid while the bitmap lives.
    QImage AsImage() const;

private:
    int width_;
    int height_;
    int rowBytes_;
    std::vector<std::uint8_t> bytes_;
};

}  // namespace forms
