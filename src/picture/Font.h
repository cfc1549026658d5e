#pragma once
// The font a canvas writes with, and the carried face that draws it.
#include <string>

#include "Color.h"
#include "LabelGlyphs.h"

namespace picture {

// A positive Height is the character cell (ascent plus descent) in pixels; a negative one
// the character height without the cell's leading, as text in a form asks for it.
struct TFont {
    std::string Name = "MS Sans Serif";
    int Height = -10;
    TColor Color = clWindowText;
};

// The carried face closest to the font: for a cell height, the largest whose cell does not
// exceed it; for a character height, that pixel size. Every name maps to the one carried
// face, as the designs' faces all name the same plain sans-serif.
const TGlyphFace& FaceFor(const TFont& font);

}  // namespace picture
