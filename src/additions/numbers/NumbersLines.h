#pragma once
// What the "Numbers" window says, line by line, in fixed-pitch text whose columns line up:
// during a movie the frame's movie and number, its parameter, its matrix with its
// determinant and whether it keeps the orientation, and where the corners went, in the world
// and on the picture; otherwise the base triangle's corners.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "program/Geometry.h"
#include "program/MovieFrame.h"

class TDraw2D;

namespace additions::numbers {

// The longest line in the language in use and the most lines there are: the window's room.
int WidestLine();
// How many characters the labels' column takes before the numbers, in the language in use.
int LabelWidth();
constexpr int kMostLines = 11;

std::vector<std::string> FrameLines(const TMovieFrame& frame, const std::array<TPixelPoint, 3>& pixels);
// The base triangle of that drawing window, or a line saying that nothing is drawn yet.
std::vector<std::string> BaseTriangleLines(const TDraw2D& drawing);
// What the window says now: the last frame's lines while a movie plays, else the base
// triangle's. The corners' pixels are worked out only here, for lines that are shown.
std::vector<std::string> ShownLines(const TDraw2D& drawing, bool playing, const std::optional<TMovieFrame>& lastFrame);

}  // namespace additions::numbers
