#pragma once
// The eigen lines of the map a movie's frame shows. The class's own map's frames are worked
// out from its rationals where their map is exact: every frame of the straight path,
// (1 - k/60) I + (k/60) M, and the last of the turning path, M itself, each after the maps
// before it in a chain. Any other frame, the
// seed movies' among them, from the exact values of its matrix's doubles, which are the same
// on every target.
#include "program/MovieFrame.h"
#include "yourmap/EigenLines.h"

namespace additions::yourmap {

// The textbook's map of the program's matrix, which multiplies rows: its transpose.
TMap MapOfMatrix(const TMatrix3& matrix);
TEigenLines FrameEigenLines(const TMovieFrame& frame);

}  // namespace additions::yourmap
