// The tones' sine table, made while building, against sines worked out here at four times a
// double's precision and rounded once to a double.
#include <gtest/gtest.h>
#include <mpfr.h>

#include <cmath>
#include <numbers>

#include "sound/SineTable.h"

namespace {

using namespace additions::sound;

long ExpectedSample(int k) {
    const double angle = 2.0 * std::numbers::pi * k / kSineTableLength;
    mpfr_t x, sine;
    mpfr_inits2(212, x, sine, static_cast<mpfr_ptr>(nullptr));
    mpfr_set_d(x, angle, MPFR_RNDN);
    mpfr_sin(sine, x, MPFR_RNDN);
    const double rounded = mpfr_get_d(sine, MPFR_RNDN);
    mpfr_clears(x, sine, static_cast<mpfr_ptr>(nullptr));
    return std::lround(32767.0 * rounded);
}

TEST(SineTable, EverySampleIsTheCorrectlyRoundedSineScaledAndRounded) {
    const auto& table = SineTable();
    for (int k = 0; k < kSineTableLength; ++k) ASSERT_EQ(table[k], ExpectedSample(k)) << "sample " << k;
    // The turn's landmarks, whatever the rounding: the top, the crossings and the bottom.
    EXPECT_EQ(table[0], 0);
    EXPECT_EQ(table[kSineTableLength / 4], 32767);
    EXPECT_EQ(table[kSineTableLength / 2], 0);
    EXPECT_EQ(table[3 * kSineTableLength / 4], -32767);
}

}  // namespace
