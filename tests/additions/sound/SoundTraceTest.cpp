// The trace's arithmetic at its ends: the pitch and the balance at the picture's edges and
// middle and beyond them, and the joins to silence, where a click would be heard.
#include <gtest/gtest.h>

#include <cstdlib>

#include "sound/Scale.h"
#include "sound/SoundTrace.h"

namespace {

using namespace additions::sound;

// A picture with a middle row and column: 501 pixels, 500 steps.
constexpr TPictureSize kPicture{501, 501};

TEST(SoundScale, PitchAndBalanceAtTheEdgesTheMiddleAndBeyond) {
    struct TCase {
        TPlace place;
        double hertz;
        std::int32_t right;
    };
    const TCase cases[] = {
        {{0, 500}, 220.0, 0},                // bottom left
        {{250, 250}, 440.0, kFullGain / 2},  // the middle: an octave up, both sides alike
        {{500, 0}, 880.0, kFullGain},        // top right
        {{-40, 900}, 220.0, 0},              // off the picture: heard at its nearest edge
        {{2000, -7}, 880.0, kFullGain},
        {{125, 375}, 311.12698372208092, kFullGain / 4},  // 220 · √2, a quarter of the way right
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.place.column << ", " << c.place.row);
        EXPECT_DOUBLE_EQ(PitchHertz(c.place, kPicture), c.hertz);
        const TBalance balance = BalanceOf(c.place, kPicture);
        EXPECT_EQ(balance.right, c.right);
        EXPECT_EQ(balance.left + balance.right, kFullGain);
    }
    // 440 Hz is 440/44100 of a turn a sample.
    EXPECT_EQ(PhaseStep(440.0), 42852281u);
}

std::int32_t Largest(const TSamples& samples) {
    std::int32_t largest = 0;
    for (const std::int16_t s : samples) largest = std::max(largest, std::abs(static_cast<std::int32_t>(s)));
    return largest;
}

TEST(SoundTrace, ToneFadesInFromSilenceAndOutToIt) {
    TSoundTrace trace;
    TSamples silent;
    trace.Fade(silent);
    EXPECT_TRUE(silent.empty()) << "a fade of nothing is nothing";

    const TCornerHeard corner{{250, 100}, kPicture, 1.0, 2.0};
    TSamples tone;
    trace.Frame(corner, SlotSamples(50), tone);
    ASSERT_EQ(tone.size(), 2u * 2205);
    EXPECT_LE(std::abs(tone[0]) + std::abs(tone[1]), 2) << "from silence the tone starts at nothing";
    EXPECT_GT(Largest(tone), 3000);

    TSamples fade;
    trace.Fade(fade);
    ASSERT_EQ(fade.size(), 2u * kSampleRate / 100);
    EXPECT_EQ(fade[fade.size() - 2], 0);
    EXPECT_EQ(fade.back(), 0);
    // Sample to sample, the fade moves no more than the tone does.
    for (std::size_t i = 2; i < fade.size(); ++i) EXPECT_LE(std::abs(fade[i] - fade[i - 2]), 500) << i;

    TSamples again;
    trace.Fade(again);
    EXPECT_TRUE(again.empty()) << "once silent, silent";
    trace.Frame(corner, SlotSamples(50), again);
    EXPECT_LE(std::abs(again[0]) + std::abs(again[1]), 2) << "after a pause the tone fades in again";
}

}  // namespace
