#pragma once
// Where a corner stands, heard: its row on the picture sets the pitch, two octaves from the
// bottom edge to the top, and its column the balance, from the left edge to the right. A
// corner off the picture is heard at the nearest edge.
#include <cstdint>

namespace additions::sound {

constexpr int kSampleRate = 44100;
// The pitch at the picture's bottom edge; the top edge is two octaves higher.
constexpr int kLowestHertz = 220;
constexpr int kOctavesUp = 2;

// Unity gain on a channel: a gain is a count of 2^-15ths.
constexpr std::int32_t kFullGain = 1 << 15;

struct TPlace {
    int column = 0;
    int row = 0;
};

struct TPictureSize {
    int width = 1;
    int height = 1;
};

struct TBalance {
    std::int32_t left = kFullGain / 2;
    std::int32_t right = kFullGain / 2;
};

// The tone's frequency for a row, in hertz: kLowestHertz · 2^(kOctavesUp · up), where up is
// the row's height above the bottom edge as a fraction of the picture's, correctly rounded.
double PitchHertz(TPlace place, TPictureSize picture);
// The phase step per sample that plays a frequency, in 2^-32 turns, rounded to the nearest.
std::uint32_t PhaseStep(double hertz);
// The gains of the two channels: right = column / (width − 1) of kFullGain, rounded to the
// nearest; left the rest.
TBalance BalanceOf(TPlace place, TPictureSize picture);

}  // namespace additions::sound
