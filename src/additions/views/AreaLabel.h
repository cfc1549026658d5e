#pragma once
// The unit square's signed area as the picture writes it beside the square, in the language
// in use with its decimal sign: "area × 0.35", "area × −0.35", "Fläche × 0,35"; a factor
// too small for two decimals keeps its first digits and its sign ("area × −2.3e−13"), since
// the lesson is that it is never exactly 0. In a language that reads from right to left the
// text comes in the order it is seen, left to right.
#include <cstdint>
#include <optional>
#include <string>

namespace additions::views {

std::string AreaLabel(double determinant);
// Determinants with the same key are written with the same words in a language: the key
// is the hundredths they are rounded to, with their sign. None where that is not sure
// without writing them: within a hundredth of a half hundredth, below 0.01, beyond 10^6.
std::optional<std::int64_t> AreaLabelKey(double determinant);

}  // namespace additions::views
