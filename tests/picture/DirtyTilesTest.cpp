// What changed comes back as few rectangles inside the picture that cover every changed
// pixel, and then nothing until more changes; runs of tiles reach across 64-tile words.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "picture/DirtyTiles.h"
#include "forms/QtRect.h"

using picture::TDirtyTiles;

namespace {

std::vector<QRect> Taken(TDirtyTiles& tiles) {
    std::vector<QRect> parts;
    tiles.Take([&](const picture::TRect& r) { parts.push_back(forms::ToQRect(r)); });
    return parts;
}

long Area(const std::vector<QRect>& parts) {
    long area = 0;
    for (const QRect& r : parts) area += long(r.width()) * r.height();
    return area;
}

}  // namespace

TEST(DirtyTiles, TakenPartsCoverWhatChangedStayInsideAndDoNotOverlap) {
    struct Case {
        int width, height;
        std::vector<QRect> changed;
        long mostArea;
        std::size_t parts;
    };
    const std::vector<Case> cases = {
        {500, 500, {QRect(3, 4, 1, 1)}, 64, 1},
        {500, 500, {QRect(0, 0, 500, 500)}, 500 * 500, 63},
        {500, 500, {QRect(495, 495, 20, 20)}, 12 * 12, 2},                     // clipped at the corner
        {500, 500, {QRect(10, 10, 5, 5), QRect(100, 10, 5, 5)}, 3 * 64, 2},    // two runs in a row
        {500, 500, {QRect(8, 8, 8, 1), QRect(16, 8, 8, 1)}, 2 * 64, 1},        // neighbours join
        {500, 500, {QRect(-40, -40, 10, 10), QRect(600, 0, 5, 5)}, 0, 0},      // outside
        {1200, 20, {QRect(0, 0, 1200, 1)}, 1200 * 8, 1},                       // across three words
        {1200, 20, {QRect(504, 0, 16, 1)}, 16 * 8, 1},                         // tiles 63 and 64
        {1200, 20, {QRect(1190, 12, 50, 50)}, 16 * 8 + 16 * 4, 2},             // last tiles, clipped
    };
    for (const Case& c : cases) {
        TDirtyTiles tiles(c.width, c.height);
        for (const QRect& r : c.changed) tiles.Add(forms::FromQRect(r));
        const std::vector<QRect> parts = Taken(tiles);
        const QRect picture(0, 0, c.width, c.height);
        for (const QRect& changed : c.changed)
            for (int y = std::max(changed.top(), 0); y <= std::min(changed.bottom(), c.height - 1); ++y)
                for (int x = std::max(changed.left(), 0); x <= std::min(changed.right(), c.width - 1); ++x)
                    EXPECT_TRUE(std::any_of(parts.begin(), parts.end(), [&](const QRect& r) { return r.contains(x, y); }))
                        << x << "," << y;
        for (std::size_t i = 0; i < parts.size(); ++i) {
            EXPECT_TRUE(picture.contains(parts[i]));
            for (std::size_t j = i + 1; j < parts.size(); ++j) EXPECT_FALSE(parts[i].intersects(parts[j]));
        }
        EXPECT_EQ(Area(parts), c.mostArea) << c.width << "x" << c.height << " " << c.changed.front().x();
        EXPECT_EQ(parts.size(), c.parts) << c.width << "x" << c.height << " " << c.changed.front().x();
        EXPECT_TRUE(tiles.Empty());
        EXPECT_TRUE(Taken(tiles).empty());
    }
}
