#pragma once
// The movie from the identity to the map: 60 frames along one of two paths, each frame as the
// program's 3 x 3 matrix. The program multiplies row vectors from the left, so its matrix
// is the textbook map's transpose: {a, c, 0, b, d, 0, 0, 0, 1} for [[a, b], [c, d]].
//   Straight: frame k is (1 - k/60) I + (k/60) M, each entry exact and rounded once.
//   Turning: M = Q(θ) U, with Q(θ) the rotation by the angle θ of the first column (a, c)
//   (0 where that column is 0) and U upper triangular; frame k is
//   Q(kθ/60) ((1 - k/60) I + (k/60) U). It turns as it stretches, so that the half turn
//   keeps its area at every frame where the straight path flattens the triangle at frame 30.
// Both paths end exactly at the map's entries rounded to doubles, on every target.
#include <optional>
#include <string>
#include <string_view>

#include "program/Geometry.h"
#include "yourmap/Map.h"

namespace additions::yourmap {

enum class TPath { Straight, Turning };

inline constexpr int kMapFrames = 60;

// The map in the program's convention, each entry rounded once.
TMatrix3 ProgramMatrix(const TMap& m);
// Frame k, from 0 (the identity) to kMapFrames (the map); std::out_of_range for any other k.
// The turning path is worked out in MPFR at 128 bits from the exact entries and each entry
// rounded once, so that the desktop and the browser give the same digits.
TMatrix3 FrameMatrix(const TMap& m, TPath path, int k);

// "straight", "turning": as the command line and the link write them.
std::string PathWord(TPath path);
std::optional<TPath> ParsePath(std::string_view word);

}  // namespace additions::yourmap
