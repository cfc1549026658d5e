#pragma once
// The views' colours, from a palette made to be told apart with every common colour
// blindness (Okabe and Ito's), none of them the axes' red, its cyan inversion under the
// triangle or the triangle's black.
#include <cstdint>

#include "picture/Color.h"

namespace additions::views {

struct TViewColours {
    picture::TColor firstVector = picture::RGB(0, 114, 178);   // blue: where (1, 0) goes
    picture::TColor secondVector = picture::RGB(230, 159, 0);  // orange: where (0, 1) goes
    picture::TColor kept = picture::RGB(0, 158, 115);          // bluish green: the orientation kept
    picture::TColor reversed = picture::RGB(204, 121, 167);    // reddish purple: turned over
    picture::TColor corners = picture::RGB(86, 180, 233);      // sky blue: the corners' names and paths
    picture::TColor eigenLines = picture::RGB(213, 94, 0);     // vermillion: the lines the map keeps
    picture::TColor darkInk = picture::clBlack;
    picture::TColor lightInk = picture::clWhite;
    std::uint8_t squareCover = 72;  // of 255: the picture shows through the square
};
inline constexpr TViewColours kViewColours;

}  // namespace additions::views
