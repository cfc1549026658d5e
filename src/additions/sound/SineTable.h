#pragma once
// One turn of a sine as 16-bit samples, each sin(2πk/n) correctly rounded to double, times
// the largest sample, rounded to the nearest integer: the same table on every target.
#include <array>
#include <cstdint>

namespace additions::sound {

// The table's length as a power of two: a phase's top bits index it.
constexpr int kSineTableBits = 14;
constexpr int kSineTableLength = 1 << kSineTableBits;

const std::array<std::int16_t, kSineTableLength>& SineTable();

}  // namespace additions::sound
