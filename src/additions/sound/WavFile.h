#pragma once
// A trace as a WAV file any player opens: the 44-byte RIFF header of 16-bit PCM, stereo at
// kSampleRate, then the samples, little-endian.
#include <string>

#include "SoundTrace.h"

namespace additions::sound {

// The file's bytes; the samples are interleaved left and right.
std::string WavBytes(const TSamples& samples);

}  // namespace additions::sound
