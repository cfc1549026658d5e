#pragma once
// The pixels of a one-pixel line from a start pixel (lit) to an end pixel (not lit),
// clipped to a width x height area. Pixel i of the line lies i steps along its major axis;
// on the minor axis it is the pixel nearest the ideal line, a tie staying on the start's
// side. Clipping finds the visible part directly, so a line reaching far outside costs no
// more than its visible pixels.
#include <cstdint>
#include <functional>

namespace forms {

void ForEachLinePixel(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1,
                      int width, int height, const std::function<void(int x, int y)>& plot);

}  // namespace forms
