// What changed comes back as few rectangles inside the picture that cover every changed
// pixel, and then nothing until more changes; runs of tiles reach across 64-tile words.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <vector>

#include "picture/DirtyTiles.h"
#include "support/Pixels.h"

namespace picture {
// For the messages of failed comparisons.
void PrintTo(const TRect& r, std::ostream* os) {
    *os << r.Width() << "x" << r.Height() << " at " << r.Left() << "," << r.Top();
}
}  // namespace picture

using picture::TDirtyTiles;
using picture::TRect;

namespace {

std::vector<TRect> Taken(TDirtyTiles& tiles) {
    std::vector<TRect> parts;
    tiles.Take([&](const TRect& r) { parts.push_back(r); });
    return parts;
}

}  // namespace

TEST(DirtyTiles, TakenPartsCoverWhatChangedStayInsideAndDoNotOverlap) {
    struct Case {
        const char* name;
        int width, height;
        std::vector<TRect> changed;
        long mostArea;
        std::size_t parts;
    };
    // 60 x 44 is 7.5 x 5.5 tiles: its last column and row of tiles are cut by its edges. The
    // 1200-pixel rows are 150 tiles, which take three 64-bit words; the 1024-pixel ones are
    // 128 tiles, two words filled to their last bit, so a run can still be going at the row's end.
    const std::vector<Case> cases = {
        {"one pixel", 60, 44, {TRect(3, 4, 1, 1)}, 64, 1},
        {"the whole picture", 60, 44, {TRect(0, 0, 60, 44)}, 60 * 44, 6},
        {"clipped at the corner", 60, 44, {TRect(55, 39, 20, 20)}, 12 * 12, 2},
        {"two runs in a row", 60, 44, {TRect(10, 10, 5, 5), TRect(38, 10, 5, 5)}, 3 * 64, 2},
        {"neighbours join", 60, 44, {TRect(8, 8, 8, 1), TRect(16, 8, 8, 1)}, 2 * 64, 1},
        {"outside", 60, 44, {TRect(-40, -40, 10, 10), TRect(600, 0, 5, 5)}, 0, 0},
        {"just past the right and bottom edges", 60, 44, {TRect(60, 0, 5, 5), TRect(0, 44, 5, 5)}, 0, 0},
        {"across three words", 1200, 20, {TRect(0, 0, 1200, 1)}, 1200 * 8, 1},
        {"tiles 63 and 64", 1200, 20, {TRect(504, 0, 16, 1)}, 16 * 8, 1},
        {"last tiles, clipped", 1200, 20, {TRect(1190, 12, 50, 50)}, 16 * 8 + 16 * 4, 2},
        {"through a full word into the last tile of the next", 1024, 8, {TRect(500, 0, 524, 1)}, 66 * 8 * 8, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TDirtyTiles tiles(c.width, c.height);
        for (const TRect& r : c.changed) tiles.Add(r);
        const std::vector<TRect> parts = Taken(tiles);
        const TRect picture(0, 0, c.width, c.height);
        for (const TRect& changed : c.changed)
            for (int y = std::max(changed.Top(), 0); y <= std::min(changed.Bottom(), c.height - 1); ++y)
                for (int x = std::max(changed.Left(), 0); x <= std::min(changed.Right(), c.width - 1); ++x)
                    EXPECT_TRUE(testpixels::AnyHolds(parts, x, y)) << x << "," << y;
        for (std::size_t i = 0; i < parts.size(); ++i) {
            EXPECT_FALSE(parts[i].IsEmpty());
            EXPECT_EQ(parts[i] & picture, parts[i]);
            for (std::size_t j = i + 1; j < parts.size(); ++j) EXPECT_TRUE((parts[i] & parts[j]).IsEmpty());
        }
        EXPECT_EQ(testpixels::Area(parts), c.mostArea);
        EXPECT_EQ(parts.size(), c.parts);
        EXPECT_TRUE(tiles.Empty());
        EXPECT_TRUE(Taken(tiles).empty());
    }
}
