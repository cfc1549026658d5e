#pragma once
#include "Color.h"

namespace picture {

// How a line combines with the pixels under it: copy replaces them, not-xor sets each to
// NOT (pen XOR pixel), so that drawing the same line twice restores the picture.
enum class TPenMode { pmCopy, pmNotXor };

struct TPen {
    TColor Color = clBlack;
    int Width = 1;  // lines are always one pixel wide; the program never asks more
    TPenMode Mode = TPenMode::pmCopy;
};

struct TBrush {
    TColor Color = clWhite;
};

}  // namespace picture
