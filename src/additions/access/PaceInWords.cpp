#include "PaceInWords.h"

#include "program/ControlPanel.h"

namespace {
constexpr int kFastest = 1;    // "max", at the top
constexpr int kSlowest = 10;   // "min", at the bottom
}

std::string PaceInWords(int position) {
    const char* end = position == kFastest ? " (max)" : position == kSlowest ? " (min)" : "";
    return std::to_string(position * kMillisecondsPerSliderStep) + " ms a frame" + end;
}

std::string PaceAfterKey(int before, int after) {
    const std::string pace = PaceInWords(after);
    if (after > before) return pace + ", slower";
    if (after < before) return pace + ", faster";
    if (after == kFastest) return pace + ", already the fastest";
    if (after == kSlowest) return pace + ", already the slowest";
    return pace;
}
