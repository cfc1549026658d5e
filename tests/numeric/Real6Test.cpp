// The 6-byte real: its bytes, its rounding on every store, and the parameter sequences of
// the three movies that follow from them.
#include <gtest/gtest.h>

#include <cmath>

#include "numeric/FloatErrors.h"
#include "numeric/Real6.h"

using numeric::Extended;
using numeric::TReal6;
using Bytes = TReal6::Bytes;

namespace {

// The double nearest 2π plus the part it leaves out, added in extended, since one double holds
// just 53 of the 64 bits.
Extended TwoPi() { return Extended(0x1.921fb54442d18p+2) + Extended(0x1.1a62633145c07p-52); }
Extended FourPi() { return TwoPi() * Extended(2); }

const TReal6 kAngleStep = TReal6::FromBytes({0x7E, 0xB9, 0x90, 0xFC, 0xAD, 0x00});
const TReal6 kFactorStep = TReal6::FromBytes({0x7C, 0xCD, 0xCC, 0xCC, 0xCC, 0x4C});

// One value per frame, so the size is the frame count. A 40-bit significand fits a double's 53, so
// stored reals are kept here exactly.
struct Sequence {
    std::vector<double> values;
};

// The movies' loops: advance, (draw,) test after the frame.
Sequence RotationAngles() {
    Sequence s;
    TReal6 angle;
    do {
        // The sum is formed in extended and rounded to 40 bits on each store, so the error builds
        // up from frame to frame. The value is recorded before the test, which makes the last one
        // the first past 4π.
        angle = TReal6(angle.ToExtended() + kAngleStep.ToExtended());
        s.values.push_back(angle.ToDouble());
    } while (angle.ToExtended() <= FourPi());
    return s;
}

Sequence FlipFactors() {
    Sequence s;
    // Starting one step above 1 makes the first frame 1.0 itself. The step's lowest bit is 2^-44,
    // so the differences in this loop are exact in a double.
    double x = (Extended(1.0) + kFactorStep.ToExtended()).ToDouble();
    do {
        x = (Extended(x) - kFactorStep.ToExtended()).ToDouble();
        s.values.push_back(x);
    } while (Extended(x) > Extended(-1.0));
    return s;
}

Sequence ScaleFactors() {
    Sequence s;
    TReal6 factor = TReal6::FromBytes({0x81, 0, 0, 0, 0, 0});
    do {
        // Unlike the flip, this begins at 1.0 and subtracts before the first frame, and each store
        // rounds.
        factor = TReal6(factor.ToExtended() - kFactorStep.ToExtended());
        s.values.push_back(factor.ToDouble());
    } while (factor.ToExtended() > Extended(-1.0));
    return s;
}

}  // namespace

TEST(Real6, StoresTheMoviesConstantsAsTheirBytes) {
    const struct {
        Extended value;
        Bytes bytes;
        double exact;
    } cases[] = {
        {FourPi() / Extended(100), {0x7E, 0xB9, 0x90, 0xFC, 0xAD, 0x00}, 0.125663706143541276105679571628570556640625},
        {Extended(0.05), {0x7C, 0xCD, 0xCC, 0xCC, 0xCC, 0x4C}, 0.05000000000001136868377216160297393798828125},
        {Extended(1.0), {0x81, 0x00, 0x00, 0x00, 0x00, 0x00}, 1.0},
        {Extended(-1.0), {0x81, 0x00, 0x00, 0x00, 0x00, 0x80}, -1.0},
    };
    for (const auto& c : cases) {
        const TReal6 stored(c.value);
        EXPECT_EQ(stored.bytes(), c.bytes) << c.exact;
        EXPECT_EQ(stored.ToDouble(), c.exact);
        EXPECT_EQ(TReal6::FromBytes(c.bytes).ToDouble(), c.exact);
    }
}

TEST(Real6, AZeroExponentByteMeansZero) {
    EXPECT_EQ(TReal6::FromBytes({0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}).ToDouble(), 0.0);
    EXPECT_EQ(TReal6(Extended(0.0)).bytes(), Bytes{});
}

// Just above 1 the stored values lie 2^-39 apart, so 2^-40 is half a step, which ties to even
// would bring back to 1. The case 2^-63 below halfway needs extended: a double on the way would
// round it to the tie, and then up.
TEST(Real6, RoundsToFortyBitsHalfwayAwayFromZero) {
    const struct {
        Extended value;
        double expected;
    } cases[] = {
        {Extended(1.0) + Extended(0x1p-40), 1.0 + 0x1p-39},                      // halfway: up
        {-(Extended(1.0) + Extended(0x1p-40)), -(1.0 + 0x1p-39)},                // and away from zero
        {Extended(1.0) + Extended(0x1p-40) - Extended(0x1p-63), 1.0},            // just below halfway
        {Extended(1.0) + Extended(0x1p-39) + Extended(0x1p-40), 1.0 + 0x1p-38},  // halfway, odd: up
        {Extended(0x1p-128), 0x1p-128},                                          // the smallest
        {Extended(0x1p-129), 0.0},                                               // underflows to 0
        {Extended(0x1p-129) * Extended(0x1p-1000) * Extended(0x1p-1000), 0.0},   // extended-only tiny
    };
    for (const auto& c : cases) EXPECT_EQ(TReal6(c.value).ToDouble(), c.expected);
}

// Just below 2^127 the spacing is 2^87, so 2^127 - 2^80 rounds up out of range while 2^127 - 2^88
// is stored exactly.
TEST(Real6, MagnitudesFromTwoToThe127AreAnOverflow) {
    EXPECT_THROW(TReal6(Extended(0x1p127)), numeric::FloatOverflow);
    // Rounds up to 2^127.
    EXPECT_THROW(TReal6(Extended(0x1p127) - Extended(0x1p80)), numeric::FloatOverflow);
    EXPECT_EQ(TReal6(Extended(0x1p127) - Extended(0x1p88)).ToDouble(), 0x1p127 - 0x1p88);
}

// A hundred exact steps end about 5e-12 short of 4π; the rounding on each store lifts the sum past
// it.
TEST(Real6, RotationAnglePassesFourPiAtFrameOneHundred) {
    const Sequence s = RotationAngles();
    ASSERT_EQ(s.values.size(), 100u);
    EXPECT_EQ(s.values[0], 0.125663706143541276105679571628570556640625);
    EXPECT_EQ(s.values[98], 12.440706908339052461087703704833984375);
    EXPECT_EQ(s.values[99], 12.56637061448418535292148590087890625);
}

// Sums of this step are exact in a double, so the hundredth stays short of 4π and one more frame
// follows.
TEST(Real6, AnAngleSummedInDoublesWouldTake101Frames) {
    int frames = 0;
    double angle = 0;
    do {
        angle = (Extended(angle) + kAngleStep.ToExtended()).ToDouble();
        ++frames;
    } while (Extended(angle) <= FourPi());
    EXPECT_EQ(frames, 101);
}

TEST(Real6, FlipTakes41FramesAndScaling40) {
    const Sequence flip = FlipFactors();
    ASSERT_EQ(flip.values.size(), 41u);
    EXPECT_EQ(flip.values[0], 1.0);
    // Twenty steps, each slightly over 0.05, add up to 1 + 2^-42.
    EXPECT_EQ(flip.values[20], -0x1p-42);
    EXPECT_EQ(flip.values[40], -1.00000000000045474735088646411895751953125);

    const Sequence scale = ScaleFactors();
    ASSERT_EQ(scale.values.size(), 40u);
    EXPECT_EQ(scale.values[0], 0.9499999999998181010596454143524169921875);
    // After as many steps, the rounding on each store leaves this about ten times as far from 0 as
    // the flip.
    EXPECT_EQ(scale.values[19], -2.3874235921539366245269775390625e-12);
    EXPECT_EQ(scale.values[39], -1.00000000000363797880709171295166015625);
}
