#pragma once
// The table of every frame of a run, as RFC 4180 CSV with a header: the movie, the frame,
// its parameter, its matrix row by row, the shown corners in world coordinates and in
// pixels, and the determinant, correctly rounded. Every real is the shortest decimal that
// reads back to the same double.
#include <array>
#include <string>

#include "program/Geometry.h"
#include "program/MovieFrame.h"

class TDraw2D;

namespace additions::numbers {

// Where the frame's corners stand on the picture of that drawing window.
std::array<TPixelPoint, 3> PixelsOf(const TMovieFrame& frame, const TDraw2D& window);

// The determinant of the frame's matrix, by which it multiplies areas (negative: it turns
// the picture over), correctly rounded to double.
double Determinant(const TMovieFrame& frame);

std::string CsvHeader();
std::string CsvRow(const TMovieFrame& frame, const std::array<TPixelPoint, 3>& pixels);
const char* MovieName(TMovie movie);  // in English, for Tr("Description", ...): "Rotation", ...
const char* MovieKey(TMovie movie);   // as the table says it: "rotation", ...

}  // namespace additions::numbers
