#pragma once
// Reading a picture in tests: which pixels hold a colour, which differ from white, and
// which the rectangles a picture tells as changed take in.
#include <set>
#include <utility>
#include <vector>

#include "picture/Bitmap.h"

namespace testpixels {

using Pixel = std::pair<int, int>;  // column, row
using PixelSet = std::set<Pixel>;

inline PixelSet WithColor(const picture::TBitmap& bitmap, picture::TColor color) {
    PixelSet set;
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x)
            if (bitmap.Pixel(x, y) == color) set.insert({x, y});
    return set;
}

inline PixelSet NotWhite(const picture::TBitmap& bitmap) {
    PixelSet set;
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x)
            if (bitmap.Pixel(x, y) != picture::clWhite) set.insert({x, y});
    return set;
}

// Both ends are included: Row(5, 2, 4) holds (2, 5), (3, 5) and (4, 5). With fromX above toX the
// set is empty.
inline PixelSet Row(int y, int fromX, int toX) {
    PixelSet set;
    for (int x = fromX; x <= toX; ++x) set.insert({x, y});
    return set;
}

inline PixelSet Column(int x, int fromY, int toY) {
    PixelSet set;
    for (int y = fromY; y <= toY; ++y) set.insert({x, y});
    return set;
}

// Whether the rectangle takes in the pixel at column x, row y; an empty one takes in none.
inline bool Holds(const picture::TRect& r, int x, int y) {
    return x >= r.Left() && x <= r.Right() && y >= r.Top() && y <= r.Bottom();
}

inline bool AnyHolds(const std::vector<picture::TRect>& rects, int x, int y) {
    for (const picture::TRect& r : rects)
        if (Holds(r, x, y)) return true;
    return false;
}

// The pixels the rectangles span, counted once for each rectangle: what repainting them costs.
inline long Area(const std::vector<picture::TRect>& rects) {
    long area = 0;
    for (const picture::TRect& r : rects)
        if (!r.IsEmpty()) area += long(r.Width()) * r.Height();
    return area;
}

}  // namespace testpixels
