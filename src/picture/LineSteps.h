#pragma once
// The pixels of a one-pixel line from a start pixel (lit) to an end pixel (not lit),
// clipped to a width x height area. Pixel i of the line lies i steps along its major axis;
// on the minor axis it is the pixel nearest the ideal line, a tie staying on the start's
// side. Clipping finds the visible part directly, so a line reaching far outside costs no
// more than its visible pixels.
#include <cstdint>

namespace picture {

// The visible part of a line and how to walk it: pixel i, for i from first to last, lies
// at majorStart + majorStep * i on the major axis and at minorStart + minorStep * (the
// nearest integer to i * minorLength / length, a tie rounded down) on the minor one; the
// quotient and remainder are those of first * minorLength / length.
struct TLineWalk {
    bool xMajor = true;
    std::int64_t majorStart = 0, majorStep = 0, minorStart = 0, minorStep = 0;
    std::uint64_t minorLength = 0, length = 0;
    std::int64_t first = 0, last = -1;
    std::uint64_t quotient = 0, remainder = 0;
};

// The integer nearest to quotient + remainder / length, a tie rounded down (towards the
// line's start): the minor-axis offset of a pixel.
constexpr std::int64_t RoundedOffset(std::uint64_t quotient, std::uint64_t remainder, std::uint64_t length) {
    return static_cast<std::int64_t>(quotient + (2 * remainder >= length + 1 ? 1 : 0));
}

TLineWalk PlanLine(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1, int width, int height);

// Calls plot(x, y) for each visible pixel, in order from the start. A template, so that
// the pixel routine is inlined into the walk: a call per pixel would cost more than the pixel.
template <class Plot>
void ForEachLinePixel(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1, int width, int height,
                      Plot&& plot) {
    TLineWalk w = PlanLine(x0, y0, x1, y1, width, height);
    for (std::int64_t i = w.first; i <= w.last; ++i) {
        const std::int64_t a = w.majorStart + w.majorStep * i;
        const std::int64_t b = w.minorStart + w.minorStep * RoundedOffset(w.quotient, w.remainder, w.length);
        if (w.xMajor) plot(static_cast<int>(a), static_cast<int>(b));
        else plot(static_cast<int>(b), static_cast<int>(a));
        w.remainder += w.minorLength;  // minorLength <= length: at most one carry
        if (w.remainder >= w.length) {
            w.remainder -= w.length;
            ++w.quotient;
        }
    }
}

}  // namespace picture
