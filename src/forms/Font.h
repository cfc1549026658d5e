#pragma once
#include <QFont>
#include <string>

#include "Color.h"

namespace forms {

// A positive Height is the character cell (ascent plus descent) in pixels; a negative one
// the character height without the cell's leading, as text in a form asks for it.
struct TFont {
    std::string Name = "MS Sans Serif";
    int Height = -10;
    TColor Color = clWindowText;
};

// The Qt font whose cell comes closest to the requested one without exceeding it. On the
// canvas it is drawn without anti-aliasing, so that text pixels are the font colour or
// untouched; controls keep the desktop's smooth text.
enum class Smoothing { Crisp, Smooth };
QFont ToQFont(const std::string& name, int height, Smoothing smoothing = Smoothing::Crisp);
// The cell height a text in this font occupies.
int CellHeight(const TFont& font);

}  // namespace forms
