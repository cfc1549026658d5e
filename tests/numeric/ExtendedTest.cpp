// The extended arithmetic of the chosen backend: exactness where it must be exact, ties to
// even, and the typed errors in place of infinities and not-a-numbers.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "numeric/Extended.h"
#include "numeric/FloatErrors.h"

using numeric::Extended;
using numeric::ExtendedBits;

// 1 + 2^-60 needs 61 significant bits: in a double's 53 the small term would be lost and the
// difference would be 0.
TEST(Extended, CarriesSixtyFourSignificantBits) {
    const Extended tiny(0x1p-60);
    EXPECT_EQ(((Extended(1.0) + tiny) - Extended(1.0)).ToDouble(), 0x1p-60);
    // 1 + 2^-64 is a tie between 1 and 1 + 2^-63: it goes to the even one.
    EXPECT_EQ((Extended(1.0) + Extended(0x1p-64)).Bits().significand, std::uint64_t{1} << 63);
    // Here the tie lies between the significands 2^63 + 1 and 2^63 + 2, and the even one is the
    // upper. Together with the tie above, which goes down, this rules out both truncation and
    // rounding halves up.
    EXPECT_EQ(((Extended(1.0) + Extended(0x1p-63)) + Extended(0x1p-64)).Bits().significand,
              (std::uint64_t{1} << 63) + 2);
}

TEST(Extended, TenthIsTheExtendedValueNearestToOneTenth) {
    const ExtendedBits bits = (Extended(1) / Extended(10)).Bits();
    // One tenth is 1.6 * 2^-4, so the exponent is the bias 0x3FFF less 4; the repeating C digits
    // are rounded up at the 64th bit, hence the last D.
    EXPECT_EQ(bits.exponent, 0x3FFB);
    EXPECT_EQ(bits.significand, 0xCCCCCCCCCCCCCCCDull);
    // Not the double 0.1, which lies further above one tenth.
    EXPECT_LT(Extended(1) / Extended(10), Extended(0.1));
}

TEST(Extended, RoundsToInt32WithTiesToEven) {
    const struct {
        double value;
        std::int32_t expected;
    } cases[] = {{2.5, 2},
                 {3.5, 4},
                 {-0.5, 0},
                 {-2.5, -2},
                 {2.5000001, 3},
                 {-3.5, -4},
                 {2147483647.4, 2147483647},
                 {-2147483648.5, -2147483647 - 1}};
    for (const auto& c : cases) EXPECT_EQ(Extended(c.value).RoundToInt32(), c.expected) << c.value;
}

TEST(Extended, IntegersThatDoNotFitAreInvalid) {
    // 2147483647.5 is a tie whose even neighbour is 2147483648, one past the largest int32, while
    // -2147483648.5 above goes to the smallest one and fits: the range is judged after rounding.
    for (const double value : {2147483647.5, -2147483649.0, 1e300, -1e19})
        EXPECT_THROW(Extended(value).RoundToInt32(), numeric::FloatInvalidOperation) << value;
    EXPECT_THROW((Extended(INFINITY)).RoundToInt32(), numeric::FloatInvalidOperation);
}

TEST(Extended, ErrorsAreTypedWithClearTexts) {
    try {
        (void)(Extended(1.0) / Extended(0.0));
        FAIL() << "no error";
    } catch (const numeric::FloatDivideByZero& e) {
        EXPECT_STREQ(e.what(), "Floating point division by zero");
    }
    EXPECT_THROW((void)(Extended(0.0) / Extended(0.0)), numeric::FloatInvalidOperation);
    EXPECT_THROW(Extended(NAN), numeric::FloatInvalidOperation);
    EXPECT_THROW((void)(Extended(INFINITY) - Extended(INFINITY)), numeric::FloatInvalidOperation);
    EXPECT_THROW((void)(Extended(0.0) * Extended(INFINITY)), numeric::FloatInvalidOperation);
    // Fine in extended, too large for a double.
    EXPECT_THROW((Extended(DBL_MAX) * Extended(DBL_MAX)).ToDouble(), numeric::FloatOverflow);
}

TEST(Extended, SquaringPastTheRangeOverflows) {
    // DBL_MAX is just under 2^1024, so four squarings stay just under 2^16384, where the range
    // ends, and the fifth throws.
    Extended x(DBL_MAX);
    EXPECT_THROW(
        {
            for (int i = 0; i < 5; ++i) x = x * x;
        },
        numeric::FloatOverflow);
}

TEST(Extended, InfinitiesFromInfiniteOperandsAreNoOverflow) {
    EXPECT_FALSE((Extended(INFINITY) + Extended(1.0)).IsFinite());
}

// Zeros of either sign compare equal, so the sign has to be read from the bits or by signbit.
TEST(Extended, KeepsTheSignOfZero) {
    EXPECT_TRUE((-Extended(0.0)).Bits().negative);
    EXPECT_TRUE(std::signbit((Extended(-0.0) * Extended(5.0)).ToDouble()));
    EXPECT_FALSE(std::signbit((Extended(-0.0) + Extended(0.0)).ToDouble()));
}
