// The step search and the tick ranges of an axis, and its refusal of bounds that give none.
#include <cmath>

#include "ProgramFixture.h"

using AxesTest = ProgramTest;

// Step is compared exactly, so even a reordered floating-point operation in the search can fail a
// row. The step sits just above a power of ten, which shifts bounds that are exact multiples: 100
// divided by 10.000000000000004 is just under 10, and First is 9. Last stays about two steps short
// of the upper bound: 6 for 8, or 28 tenths for 3.
TEST_F(AxesTest, StepSearchAndTickRanges) {
    const struct {
        double lower, upper;
        int exponent, first, last;
        double step;
    } cases[] = {
        {-7, 8, 0, -6, 6, 1.0000000000000004},    {-7.561023622047244, 8, 0, -7, 6, 1.0000000000000004},
        {0, 3, -1, 1, 28, 0.10000000000000005},   {0, 10, 0, 1, 8, 1.0000000000000004},
        {0, 1, -1, 1, 8, 0.10000000000000005},    {100, 200, 1, 9, 18, 10.000000000000004},
        {-0.5, 10, 0, -1, 8, 1.0000000000000004}, {2.5, 10, 0, 2, 8, 1.0000000000000004},
        {-1, 1, -1, -9, 8, 0.10000000000000005},  {-100, 100, 1, -9, 8, 10.000000000000004},
        {0, 30, 0, 1, 28, 1.0000000000000004},
    };
    for (const auto& c : cases) {
        const TAxisTicks t = Draw2D->AxisTicks(c.lower, c.upper);
        EXPECT_EQ(t.Exponent, c.exponent) << c.lower << " .. " << c.upper;
        EXPECT_EQ(t.Step, c.step) << c.lower << " .. " << c.upper;
        EXPECT_EQ(t.First, c.first) << c.lower << " .. " << c.upper;
        EXPECT_EQ(t.Last, c.last) << c.lower << " .. " << c.upper;
    }
    EXPECT_EQ(1.0000000000000004, 1 + 0x1p-51);
}

TEST_F(AxesTest, BoundsThatGiveNoTicksAreAClearErrorBeforeAnythingIsDrawn) {
    Draw2D->SetWindow(-7, 8, -7, 8);
    // Picture() dereferences the bitmap, so the canvas is requested first; the refused calls draw
    // nothing that could create it.
    Canvas();
    // Ordered, finite bounds can fail too: from 1e12 to 1e12 + 10 a step near 1 would need tick
    // numbers around 1e12, beyond a 32-bit int.
    const struct {
        double lower, upper;
    } cases[] = {{5, 5}, {8, -7}, {NAN, 1}, {0, INFINITY}, {-INFINITY, 0}, {1e12, 1e12 + 10}, {0, 1e35}};
    for (const auto& c : cases) {
        EXPECT_THROW(Draw2D->DrawAxisX(c.lower, c.upper, 0, 255, 0, 0), AxisRangeError) << c.lower << ' ' << c.upper;
        EXPECT_THROW(Draw2D->DrawAxisY(c.lower, c.upper, 0, 255, 0, 0), AxisRangeError) << c.lower << ' ' << c.upper;
    }
    for (int y = 0; y < 500; ++y)
        for (int x = 0; x < 500; ++x) ASSERT_EQ(Picture().Pixel(x, y), picture::clWhite);
}
