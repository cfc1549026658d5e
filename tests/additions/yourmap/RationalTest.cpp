// The exact rationals: rounding to the nearest double where GMP's own conversion truncates,
// also among the subnormals where a rounding to 53 bits first would round twice; text in
// lowest terms; the errors; and copies that own their value.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "yourmap/Rational.h"

namespace {

using additions::yourmap::TRational;

TEST(Rational, RoundsToTheNearestDoubleAsIeeeDivisionDoes) {
    // A quotient of two doubles is correctly rounded by the hardware: the same for every p/q.
    for (long p = -60; p <= 60; ++p)
        for (long q = 1; q <= 60; ++q)
            ASSERT_EQ(TRational(p, q).ToDouble(), static_cast<double>(p) / static_cast<double>(q)) << p << "/" << q;
}

TEST(Rational, RoundsHalvesToEvenAndJustAboveAHalfUpAlsoAmongTheSubnormals) {
    const double tiniest = std::numeric_limits<double>::denorm_min();  // 2^-1074
    const TRational half = TRational::FromDouble(tiniest) / 2;         // 2^-1075, below every double but 0
    const TRational aboveHalf = half * (1 + TRational::FromDouble(0x1p-60));
    const struct {
        TRational value;
        double nearest;
    } cases[] = {
        {TRational::FromDigits("9007199254740993"), 0x1p53},                           // 2^53 + 1: a half, to even
        {TRational::FromDigits("9007199254740995"), 0x1p53 + 4},                       // 2^53 + 3: a half, to even
        {TRational::FromDigits("9007199254740993") + TRational(1, 1000), 0x1p53 + 2},  // past the half
        {half, 0.0},                                                                   // a half, to even
        {half * 3, 2 * tiniest},                                                       // a half, to even
        {aboveHalf, tiniest},  // 53 bits first would give 2^-1075, then 0
        {-aboveHalf, -tiniest},
        {TRational::FromDouble(std::numeric_limits<double>::max()) * 2, INFINITY},
    };
    for (const auto& c : cases) EXPECT_EQ(c.value.ToDouble(), c.nearest) << c.value.Text();
}

TEST(Rational, TextIsInLowestTermsWithTheSignInFront) {
    EXPECT_EQ(TRational(-6, 4).Text(), "-3/2");
    EXPECT_EQ(TRational(6, -4).Numerator(), "-3");
    EXPECT_EQ(TRational(6, -4).Denominator(), "2");
    EXPECT_EQ(TRational(10, 5).Text(), "2");
    EXPECT_TRUE(TRational(10, 5).IsInteger());
    EXPECT_EQ(TRational().Text(), "0");
    EXPECT_EQ(TRational::FromDigits("-000", "7").Text(), "0");
    EXPECT_EQ(TRational::FromDouble(0.1).Text(), "3602879701896397/36028797018963968");
    EXPECT_EQ(TRational::FromDigits("-12345678901234567890123", "10").Text(), "-12345678901234567890123/10");
    EXPECT_EQ(TRational(-7, 2).Floor(), -4);
    EXPECT_EQ(TRational(7, 2).Floor(), 3);
    EXPECT_LT(TRational(1, 3), TRational(1, 2));
    EXPECT_EQ(TRational(-1, 3).Sign(), -1);
}

TEST(Rational, RefusesWhatHasNoValue) {
    EXPECT_THROW(TRational(1) / TRational(0), std::domain_error);
    EXPECT_THROW(TRational(1, 0), std::domain_error);
    EXPECT_THROW(TRational::FromDigits("1", "0"), std::domain_error);
    EXPECT_THROW(TRational::FromDouble(NAN), std::domain_error);
    EXPECT_THROW(TRational::FromDouble(-INFINITY), std::domain_error);
    for (const char* digits : {"", "-", "+1", " 1", "1e3", "0x1", "1.5"})
        EXPECT_THROW(TRational::FromDigits(digits), std::invalid_argument) << '"' << digits << '"';
}

TEST(Rational, CopiesOwnTheirValueAndAMovedFromValueIsZero) {
    TRational a(3, 4);
    TRational copy = a;
    copy = copy + 1;
    EXPECT_EQ(a, TRational(3, 4));
    EXPECT_EQ(copy, TRational(7, 4));
    TRational moved = std::move(copy);
    EXPECT_EQ(moved, TRational(7, 4));
    EXPECT_TRUE(copy.IsZero());  // NOLINT: a moved-from value is 0 and still usable
    copy = a;
    a = std::move(moved);
    EXPECT_EQ(copy, TRational(3, 4));
    EXPECT_EQ(a, TRational(7, 4));
}

}  // namespace
