#pragma once
// The program's shared value types: points in homogeneous coordinates, 3 x 3 matrices
// acting on them as row vectors from the left, and pixel positions.
#include <array>
#include <cstdint>

struct THomPoint {
    double X = 0.0;
    double Y = 0.0;
    double W = 0.0;
    friend bool operator==(const THomPoint&, const THomPoint&) = default;
};

// Row by row: M(r, c) is element 3 * (r - 1) + (c - 1).
struct TMatrix3 {
    std::array<double, 9> m{};
    double& operator()(int row, int column) { return m[3 * (row - 1) + (column - 1)]; }
    double operator()(int row, int column) const { return m[3 * (row - 1) + (column - 1)]; }
    friend bool operator==(const TMatrix3&, const TMatrix3&) = default;
};

struct TPixelPoint {
    std::int32_t X = 0;
    std::int32_t Y = 0;
};
