#include "PaceInWords.h"

#include "program/ControlPanel.h"

std::string PaceInWords(int position) {
    const char* end = position == 1 ? " (max)" : position == 10 ? " (min)" : "";
    return std::to_string(position * kMillisecondsPerSliderStep) + " ms a frame" + end;
}
