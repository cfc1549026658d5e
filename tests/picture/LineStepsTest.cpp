// The canvas's line stepping: start lit, end not, and clipping that keeps exactly the
// visible part of the unclipped line, however far outside its ends lie.
#include <gtest/gtest.h>

#include <vector>

#include "picture/LineSteps.h"
#include "support/Pixels.h"

using testpixels::PixelSet;

namespace {

PixelSet Steps(int x0, int y0, int x1, int y1, int width, int height) {
    PixelSet set;
    picture::ForEachLinePixel(x0, y0, x1, y1, width, height, [&](int x, int y) {
        EXPECT_TRUE(set.insert({x, y}).second) << "pixel written twice";
    });
    return set;
}

PixelSet Unclipped(int x0, int y0, int x1, int y1) { return Steps(x0, y0, x1, y1, 1 << 30, 1 << 30); }

PixelSet Inside(const PixelSet& all, int width, int height) {
    PixelSet set;
    for (auto [x, y] : all)
        if (x >= 0 && y >= 0 && x < width && y < height) set.insert({x, y});
    return set;
}

}  // namespace

TEST(LineSteps, LightsTheStartAndLeavesOutTheEnd) {
    EXPECT_EQ(Steps(0, 0, 4, 2, 10, 10), (PixelSet{{0, 0}, {1, 0}, {2, 1}, {3, 1}}));
    EXPECT_EQ(Steps(3, 3, 3, 3, 10, 10), PixelSet{});
    EXPECT_EQ(Steps(5, 1, 5, 4, 10, 10), (PixelSet{{5, 1}, {5, 2}, {5, 3}}));
    EXPECT_EQ(Steps(9, 9, 6, 6, 10, 10), (PixelSet{{9, 9}, {8, 8}, {7, 7}}));
}

TEST(LineSteps, ClippingKeepsTheVisiblePartOfTheSameLine) {
    // Lines entering and leaving the 50 x 40 area at every side and corner, in both
    // directions, with shallow, steep and diagonal slopes.
    const std::vector<std::vector<int>> lines = {
        {-30, -7, 80, 51},
        {80, 51, -30, -7},
        {-5, 20, 60, 20},
        {25, -10, 25, 50},
        {-13, 45, 70, -22},
        {10, 10, 500, 37},
        {49, 39, -200, -1},
        {-1, -1, 50, 40},
        {3, -400, 41, 300},
        {60, 5, -60, 6},
        // Wholly inside, or with the minor axis just reaching an edge or just past it.
        {3, 4, 45, 30},
        {45, 30, 3, 4},
        {0, 0, 49, 39},
        {49, 0, 0, 39},
        {0, 39, 49, 0},
        {20, 0, 30, 39},
        {5, 39, 48, 40},
        {5, 0, 48, -1},
        {0, 7, -1, 30},
        {49, 30, 50, 2},
        {2, 38, 47, 41},
        {-20, 40, 70, 38},
    };
    for (const auto& l : lines) {
        const PixelSet expected = Inside(Unclipped(l[0], l[1], l[2], l[3]), 50, 40);
        EXPECT_EQ(Steps(l[0], l[1], l[2], l[3], 50, 40), expected)
            << l[0] << ',' << l[1] << " to " << l[2] << ',' << l[3];
    }
}

TEST(LineSteps, LinesAcrossTheWhole32BitRangeCostOnlyTheirVisiblePixels) {
    const int lo = -2147483647 - 1, hi = 2147483647;
    EXPECT_EQ(Steps(lo, 7, hi, 7, 20, 20), testpixels::Row(7, 0, 19));
    EXPECT_EQ(Steps(hi, hi, lo, lo, 20, 20).size(), 20u);
    EXPECT_TRUE(Steps(lo, lo, hi, lo + 5, 20, 20).empty());
}
