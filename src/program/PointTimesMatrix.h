#pragma once
// A point times a matrix in the program's arithmetic: each product and sum is formed with
// a 64-bit significand, and the running sum of each coordinate is stored as a double after
// every term. Written once for any extended backend, so that both can be measured.
#include "Geometry.h"

template <class Extended>
THomPoint PointTimesMatrix(const THomPoint& p, const TMatrix3& m) {
    const double in[3] = {p.X, p.Y, p.W};
    double out[3];
    for (int c = 1; c <= 3; ++c) {
        double sum = 0.0;
        for (int k = 1; k <= 3; ++k) sum = (Extended(sum) + Extended(in[k - 1]) * Extended(m(k, c))).ToDouble();
        out[c - 1] = sum;
    }
    return {out[0], out[1], out[2]};
}
