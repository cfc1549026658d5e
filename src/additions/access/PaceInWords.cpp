#include "PaceInWords.h"

#include "i18n/Catalogue.h"
#include "program/ControlPanel.h"

namespace additions::access {

namespace {
constexpr int kFastest = 1;   // "max", at the top
constexpr int kSlowest = 10;  // "min", at the bottom
}  // namespace

using i18n::Filled;
using i18n::Tr;

std::string PaceInWords(int position) {
    const std::string ms = std::to_string(position * kMillisecondsPerSliderStep);
    //: The slider's pace, spoken by a screen reader. "max" and "min" are the slider's own
    //: labels, which stay in English on the control panel.
    if (position == kFastest) return Filled(Tr("Pace", "%1 ms a frame (max)"), {ms});
    if (position == kSlowest) return Filled(Tr("Pace", "%1 ms a frame (min)"), {ms});
    return Filled(Tr("Pace", "%1 ms a frame"), {ms});
}

std::string SliderDirection() {
    //: The speed slider's description: moving it down makes the movies slower.
    return Tr("Pace", "Down is slower.");
}

std::string PaceAfterKey(int before, int after) {
    const std::string pace = PaceInWords(after);
    //: %1 is the pace, as "100 ms a frame": said after a key has moved the slider.
    if (after > before) return Filled(Tr("Pace", "%1, slower"), {pace});
    if (after < before) return Filled(Tr("Pace", "%1, faster"), {pace});
    //: %1 is the pace: said when a key cannot move the slider further.
    if (after == kFastest) return Filled(Tr("Pace", "%1, already the fastest"), {pace});
    if (after == kSlowest) return Filled(Tr("Pace", "%1, already the slowest"), {pace});
    return pace;
}

}  // namespace additions::access
