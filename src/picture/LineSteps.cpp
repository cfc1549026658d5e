#include "LineSteps.h"

#include <algorithm>
#include <cstdlib>

namespace picture {
namespace {

struct Axis {
    std::int64_t start;
    std::int64_t step;    // +1 or -1 (or 0 on the minor axis of a straight line)
    std::int64_t length;  // absolute difference
    std::int64_t size;    // visible extent
};

// i * dminor / n as quotient and remainder. With i < n <= 2^32 - 1 and dminor <= n the
// product stays below 2^64, so unsigned 64-bit arithmetic holds it exactly.
struct Ratio {
    std::uint64_t quotient, remainder;
};

Ratio Divide(std::int64_t i, std::int64_t dminor, std::int64_t n) {
    const std::uint64_t product = static_cast<std::uint64_t>(i) * static_cast<std::uint64_t>(dminor);
    return {product / static_cast<std::uint64_t>(n), product % static_cast<std::uint64_t>(n)};
}

// Minor-axis offset of pixel i.
std::int64_t MinorOffset(std::int64_t i, std::int64_t dminor, std::int64_t n) {
    const Ratio r = Divide(i, dminor, n);
    return RoundedOffset(r.quotient, r.remainder, static_cast<std::uint64_t>(n));
}

// The indices i in [lo, hi] for which start + step * i lies in [0, size).
void ClipMajor(const Axis& a, std::int64_t& lo, std::int64_t& hi) {
    if (a.step > 0) {
        lo = std::max(lo, -a.start);
        hi = std::min(hi, a.size - 1 - a.start);
    } else {
        lo = std::max(lo, a.start - (a.size - 1));
        hi = std::min(hi, a.start);
    }
}

// First index in [lo, hi] whose offset is at least target (hi + 1 if none); offsets
// never decrease along the line.
std::int64_t FirstWithOffsetAtLeast(std::int64_t target, std::int64_t lo, std::int64_t hi, std::int64_t dminor,
                                    std::int64_t n) {
    std::int64_t a = lo, b = hi + 1;
    while (a < b) {
        const std::int64_t mid = a + (b - a) / 2;
        if (MinorOffset(mid, dminor, n) >= target) b = mid;
        else a = mid + 1;
    }
    return a;
}

void ClipMinor(const Axis& m, std::int64_t n, std::int64_t& lo, std::int64_t& hi) {
    if (lo > hi) return;
    // The visible rows (columns) as a range of offsets from the start.
    std::int64_t offLo, offHi;
    if (m.step >= 0) {
        offLo = -m.start;
        offHi = m.size - 1 - m.start;
    } else {
        offLo = m.start - (m.size - 1);
        offHi = m.start;
    }
    // Offsets never decrease along the line: where the first and the last lie in view, all
    // do, and the searches would find the range as it is (a line inside the picture, as the
    // movies' are, costs two divisions instead of two searches).
    if (MinorOffset(lo, m.length, n) >= offLo && MinorOffset(hi, m.length, n) <= offHi) return;
    const std::int64_t first = FirstWithOffsetAtLeast(offLo, lo, hi, m.length, n);
    const std::int64_t last = FirstWithOffsetAtLeast(offHi + 1, lo, hi, m.length, n) - 1;
    lo = first;
    hi = last;
}

}  // namespace

TLineWalk PlanLine(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1, int width, int height) {
    const std::int64_t dx = std::int64_t{x1} - x0, dy = std::int64_t{y1} - y0;
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    const Axis ax{x0, dx > 0 ? 1 : (dx < 0 ? -1 : 0), std::llabs(dx), width};
    const Axis ay{y0, dy > 0 ? 1 : (dy < 0 ? -1 : 0), std::llabs(dy), height};
    const Axis& major = xMajor ? ax : ay;
    const Axis& minor = xMajor ? ay : ax;
    const std::int64_t n = major.length;
    TLineWalk walk;
    if (n == 0) return walk;  // the start is the excluded end

    std::int64_t lo = 0, hi = n - 1;
    ClipMajor(major, lo, hi);
    ClipMinor(minor, n, lo, hi);
    if (lo > hi) return walk;

    const Ratio ratio = Divide(lo, minor.length, n);
    walk.xMajor = xMajor;
    walk.majorStart = major.start;
    walk.majorStep = major.step;
    walk.minorStart = minor.start;
    walk.minorStep = minor.step;
    walk.minorLength = static_cast<std::uint64_t>(minor.length);
    walk.length = static_cast<std::uint64_t>(n);
    walk.first = lo;
    walk.last = hi;
    walk.quotient = ratio.quotient;
    walk.remainder = ratio.remainder;
    return walk;
}

}  // namespace picture
