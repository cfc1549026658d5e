#pragma once
// The slider's pace as a screen reader says it: "50 ms a frame (max)" ... "500 ms a frame (min)".
#include <string>

namespace additions::access {

std::string PaceInWords(int position);
// What a reader says after a key on the slider: the pace and which way it went, since down
// is slower ("100 ms a frame, slower"); a key that cannot move it past an end says so.
std::string PaceAfterKey(int before, int after);
// Which way is slower, for a reader that tells no direction with a slider's value.
std::string SliderDirection();

}  // namespace additions::access
