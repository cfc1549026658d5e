#pragma once
// The slider's pace as a screen reader says it: "50 ms a frame (max)" ... "500 ms a frame (min)".
#include <string>

std::string PaceInWords(int position);
