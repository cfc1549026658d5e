#pragma once
// The views' colours, from a palette made to be told apart with every common colour
// blindness (Okabe and Ito's), none of them the axes' red, its cyan inversion under the
// triangle or the triangle's black.
#include <cstdint>

#include "picture/Color.h"

namespace views {

struct TViewColours {
    forms::TColor firstVector = forms::RGB(0, 114, 178);    // blue: where (1, 0) goes
    forms::TColor secondVector = forms::RGB(230, 159, 0);   // orange: where (0, 1) goes
    forms::TColor kept = forms::RGB(0, 158, 115);           // bluish green: the orientation kept
    forms::TColor reversed = forms::RGB(204, 121, 167);     // reddish purple: turned over
    forms::TColor corners = forms::RGB(86, 180, 233);       // sky blue: the corners' names and paths
    forms::TColor darkInk = forms::clBlack;
    forms::TColor lightInk = forms::clWhite;
    std::uint8_t squareCover = 72;   // of 255: the picture shows through the square
};
inline constexpr TViewColours kViewColours;

}  // namespace views
