#pragma once
// The walk the hardware backend's results are recorded with and a browser build's backend
// is checked against: the same seed and length on both sides.
#include <cstdint>

namespace walk {
constexpr std::uint64_t kTraceSeed = 20261217;
constexpr int kTraceSteps = 1'000'000;
}  // namespace walk
