#pragma once
// The unit square's signed area as the picture writes it beside the square, in the language
// in use with its decimal sign: "area × 0.35", "area × −0.35", "Fläche × 0,35"; a factor
// too small for two decimals keeps its first digits and its sign ("area × −2.3e−13"), since
// the lesson is that it is never exactly 0. In a language that reads from right to left the
// text comes in the order it is seen, left to right.
#include <string>

namespace additions::views {

std::string AreaLabel(double determinant);

}  // namespace additions::views
