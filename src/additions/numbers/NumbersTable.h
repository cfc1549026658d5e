#pragma once
// The table of every frame of a run, as RFC 4180 CSV with a header: the movie, the frame,
// its parameter, its matrix row by row, and the shown corners in world coordinates and in
// pixels. Every real is the shortest decimal that reads back to the same double.
#include <array>
#include <string>

#include "program/Geometry.h"
#include "program/MovieFrame.h"

class TDraw2D;

namespace numbers {

// Where the frame's corners stand on the picture of that drawing window.
std::array<TPixelPoint, 3> PixelsOf(const TMovieFrame& frame, const TDraw2D& window);

std::string CsvHeader();
std::string CsvRow(const TMovieFrame& frame, const std::array<TPixelPoint, 3>& pixels);
const char* MovieName(TMovie movie);        // as the window says it: "Rotation", ...
const char* MovieKey(TMovie movie);         // as the table says it: "rotation", ...

}  // namespace numbers
