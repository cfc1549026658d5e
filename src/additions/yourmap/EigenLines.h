#pragma once
// The lines through the origin that a map keeps, its eigen lines, worked out exactly from its
// four rational entries: each line's direction and what the map multiplies it by, rational or
// p ± √q. A singular map's kernel, the line it squashes onto the origin, and its image, the
// line it squashes the plane onto, are told as such. The identity and the uniform scalings
// keep every line, the zero map sends every line to the origin, and a map with no real
// eigenvalue turns every line.
//
// For drawing, a direction and a value are rounded to doubles once, through MPFR where a
// square root comes in, so that the desktop and the browser draw the same pixels. A
// direction is scaled to have its larger part 1 (or its x part 1, with a root) before it is
// rounded, so that the maps (1 - t) I + t M of the straight path, whose lines are M's, give
// the same doubles at every frame.
#include <string>
#include <vector>

#include "yourmap/Map.h"
#include "yourmap/Rational.h"

namespace additions::yourmap {

// r + s √q, with s -1, 0 or 1 and q > 0 not the square of a rational where s is not 0.
struct TSurd {
    TRational r, q;
    int s = 0;
    double ToDouble() const;
    friend bool operator==(const TSurd&, const TSurd&) = default;
};

struct TEigenLine {
    enum class TRole { Kept, Kernel, Image, KernelAndImage } role = TRole::Kept;
    TSurd value;  // what the map multiplies the line's points by: 0 on the kernel
    // The direction (1, slope) or, for the y-axis, (0, 1); exact.
    bool upright = false;
    TSurd slope;
    // The direction rounded for drawing, its larger part ±1: (x, y), y running up.
    double x = 1, y = 0;
};

struct TEigenLines {
    enum class TKind { Lines, EveryLineStays, EveryLineTurned, EveryLineToZero } kind = TKind::Lines;
    std::vector<TEigenLine> lines;  // the smaller value first; none but for Lines
};

TEigenLines EigenLinesOf(const TMap& m);

}  // namespace additions::yourmap
