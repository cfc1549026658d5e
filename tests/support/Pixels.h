#pragma once
// Reading a picture in tests: which pixels hold a colour, and which differ from white.
#include <set>
#include <utility>

#include "picture/Bitmap.h"

namespace testpixels {

using Pixel = std::pair<int, int>;   // column, row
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

}  // namespace testpixels
