#pragma once
// The map's name as a textbook would give it, worked out exactly from its four rational
// entries, in the language, one line each:
//   what kind of map it is: the identity, a rotation, a reflection in a line, a scaling or a
//   stretch, a shear along a line, a projection onto a line along another, a singular map
//   onto a line, the zero map, or else a linear map; lines through the origin written as
//   equations ("y = 3/2 x", "x = 0 (the y-axis)");
//   its determinant, and what it does to areas and to orientation;
//   its eigenvalues: rational, with a square root ("1 ± √2", "3/2 ± √5/2"), or none real.
// A ready-made rotation is named by its degrees, as the rotation it stands for, rather than
// by its rounded entries.
//
// The shear's factor k: M = I + k u nᵀ, with u along the line, pointing right (up, for the
// y-axis), and n at right angles to it, pointing up (right, for the y-axis). A point at
// distance 1 above the line (to its right) moves by k along it: (x + k y, y) is the shear
// along the x-axis by k, (x, y + k x) along the y-axis by k. It is always rational.
#include <string>
#include <vector>

#include "yourmap/Map.h"

namespace additions::yourmap {

std::vector<std::string> NameLines(const TNamedMap& named);

}  // namespace additions::yourmap
