#pragma once
// The page's picture hash, which its tests compare with the desktop program's pictures:
// FNV-1a over the red, green and blue bytes, row by row, as eight hex digits.
#include <cstdint>
#include <cstdio>
#include <string>

#include "picture/Bitmap.h"

namespace testpictures {

inline std::string PictureHash(const picture::TBitmap& picture) {
    std::uint32_t h = 0x811c9dc5u;
    for (int y = 0; y < picture.Height(); ++y) {
        const std::uint8_t* row = picture.ScanLine(y);
        for (int x = 0; x < picture.Width(); ++x)
            for (int c : {2, 1, 0}) h = (h ^ row[3 * x + c]) * 0x01000193u;
    }
    char digits[9];
    std::snprintf(digits, sizeof digits, "%08x", static_cast<unsigned>(h));
    return digits;
}

}  // namespace testpictures
