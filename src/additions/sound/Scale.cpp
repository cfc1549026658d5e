/*
 * Maps a corner's pixel to a pitch, a pitch to an oscillator step, and a column to two channel
 * gains.
 */
#include "Scale.h"

#include <algorithm>
#include <mpfr.h>

namespace additions::sound {

namespace {

// Within the picture: a corner beyond an edge is heard at it.
int Clamped(int value, int size) { return std::clamp(value, 0, std::max(size - 1, 0)); }

// Every step is correctly rounded at this precision, so each target gets the same double.
constexpr mpfr_prec_t kPrecision = 128;

// Not copyable, because a copied mpfr_t would share its limbs and both destructors would free
// them.
class TMpfr {
public:
    TMpfr() { mpfr_init2(value, kPrecision); }
    ~TMpfr() { mpfr_clear(value); }
    TMpfr(const TMpfr&) = delete;
    TMpfr& operator=(const TMpfr&) = delete;
    mpfr_t value;
};

}  // namespace

double PitchHertz(TPlace place, TPictureSize picture) {
    // At least 1, so a picture one pixel high does not divide by zero.
    const int span = std::max(picture.height - 1, 1);
    const int up = span - Clamped(place.row, picture.height);
    TMpfr x;
    // With height 101 and row 50, up is 50 of 100: 50 · 2 / 100 = 1, and 220 · 2^1 gives 440 Hz.
    mpfr_set_si(x.value, static_cast<long>(up) * kOctavesUp, MPFR_RNDN);
    mpfr_div_si(x.value, x.value, span, MPFR_RNDN);
    mpfr_exp2(x.value, x.value, MPFR_RNDN);
    mpfr_mul_si(x.value, x.value, kLowestHertz, MPFR_RNDN);
    return mpfr_get_d(x.value, MPFR_RNDN);
}

std::uint32_t PhaseStep(double hertz) {
    TMpfr x;
    mpfr_set_d(x.value, hertz, MPFR_RNDN);
    mpfr_mul_2ui(x.value, x.value, 32, MPFR_RNDN);
    mpfr_div_si(x.value, x.value, kSampleRate, MPFR_RNDN);
    return static_cast<std::uint32_t>(mpfr_get_ui(x.value, MPFR_RNDN));
}

TBalance BalanceOf(TPlace place, TPictureSize picture) {
    const std::int64_t span = std::max(picture.width - 1, 1);
    const std::int64_t column = Clamped(place.column, picture.width);
    // Adding span before dividing by twice span rounds to nearest: width 4, column 1 gives 65539 /
    // 6 = 10923, leaving 21845 for the left.
    const auto right = static_cast<std::int32_t>((column * kFullGain * 2 + span) / (span * 2));
    return {kFullGain - right, right};
}

}  // namespace additions::sound
