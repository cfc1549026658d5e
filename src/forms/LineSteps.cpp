#include "LineSteps.h"

#include <algorithm>
#include <cstdlib>

namespace forms {
namespace {

// 2 * i * d reaches 2^65 for lines across the whole 32-bit range.
__extension__ typedef __int128 Wide;

struct Axis {
    std::int64_t start;
    std::int64_t step;     // +1 or -1 (or 0 on the minor axis of a straight line)
    std::int64_t length;   // absolute difference
    std::int64_t size;     // visible extent
};

// Minor-axis offset of pixel i: the integer nearest to i * dminor / n, ties rounded down.
std::int64_t MinorOffset(std::int64_t i, std::int64_t dminor, std::int64_t n) {
    return static_cast<std::int64_t>((Wide{2} * i * dminor + n - 1) / (Wide{2} * n));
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
std::int64_t FirstWithOffsetAtLeast(std::int64_t target, std::int64_t lo, std::int64_t hi,
                                    std::int64_t dminor, std::int64_t n) {
    std::int64_t a = lo, b = hi + 1;
    while (a < b) {
        const std::int64_t mid = a + (b - a) / 2;
        if (MinorOffset(mid, dminor, n) >= target) b = mid; else a = mid + 1;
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
    const std::int64_t first = FirstWithOffsetAtLeast(offLo, lo, hi, m.length, n);
    const std::int64_t last = FirstWithOffsetAtLeast(offHi + 1, lo, hi, m.length, n) - 1;
    lo = first;
    hi = last;
}

}  // namespace

void ForEachLinePixel(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1,
                      int width, int height, const std::function<void(int x, int y)>& plot) {
    const std::int64_t dx = std::int64_t{x1} - x0, dy = std::int64_t{y1} - y0;
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    const Axis ax{x0, dx > 0 ? 1 : (dx < 0 ? -1 : 0), std::llabs(dx), width};
    const Axis ay{y0, dy > 0 ? 1 : (dy < 0 ? -1 : 0), std::llabs(dy), height};
    const Axis& major = xMajor ? ax : ay;
    const Axis& minor = xMajor ? ay : ax;
    const std::int64_t n = major.length;
    if (n == 0) return;   // the start is the excluded end

    std::int64_t lo = 0, hi = n - 1;
    ClipMajor(major, lo, hi);
    ClipMinor(minor, n, lo, hi);
    if (lo > hi) return;

    // Walk the visible part incrementally: offset = numerator / (2n), with the remainder kept.
    const std::int64_t twoN = 2 * n;
    const Wide numerator = Wide{2} * lo * minor.length + n - 1;
    std::int64_t offset = static_cast<std::int64_t>(numerator / twoN);
    std::int64_t remainder = static_cast<std::int64_t>(numerator % twoN);
    for (std::int64_t i = lo; i <= hi; ++i) {
        const std::int64_t a = major.start + major.step * i;
        const std::int64_t b = minor.start + minor.step * offset;
        if (xMajor) plot(static_cast<int>(a), static_cast<int>(b));
        else plot(static_cast<int>(b), static_cast<int>(a));
        remainder += 2 * minor.length;
        if (remainder >= twoN) {
            remainder -= twoN;
            ++offset;
        }
    }
}

}  // namespace forms
