// The layer over the picture: its blend is the rounded exact one for every pair of channel
// values and every cover, a pixel it does not cover is the picture's, and its painter fills
// the pixels whose centres lie inside a polygon and writes the signs the views need.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "picture/DirtyTiles.h"
#include "picture/Layer.h"
#include "picture/LayerPainter.h"

using picture::TLayer;
using picture::TLayerPainter;
using picture::TPoint;

TEST(Layer, TheBlendIsTheExactOneRoundedForEveryChannelAndCover) {
    TLayer layer(1, 1);
    for (int cover = 0; cover <= 255; ++cover)
        for (int under = 0; under <= 255; under += 3)
            for (int over = 0; over <= 255; over += 5) {
                layer.Set(0, 0, picture::RGB(over, 0, 255), static_cast<std::uint8_t>(cover));
                // Red, green and blue of the picture as the screen's word holds them.
                std::uint32_t word = 0xFF000000u | std::uint32_t(under) << 16 | std::uint32_t(under) << 8 | 17;
                layer.Over(0, 0, 1, &word);
                const auto exact = [&](int o) {
                    return static_cast<std::uint32_t>(std::lround((under * (255.0 - cover) + o * cover) / 255));
                };
                const auto exactBlue =
                    static_cast<std::uint32_t>(std::lround((17 * (255.0 - cover) + 255.0 * cover) / 255));
                ASSERT_EQ(word, 0xFF000000u | exact(over) << 16 | exact(0) << 8 | exactBlue)
                    << "cover " << cover << ", under " << under << ", over " << over;
            }
}

TEST(Layer, APictureComposedWithAnEmptyLayerIsThePictureAndItsOwnBytesStay) {
    picture::TBitmap picture(7, 5, picture::clWhite);
    for (int x = 0; x < 7; ++x) picture.ScanLine(x % 5)[3 * x + 1] = static_cast<std::uint8_t>(40 * x);
    const std::vector<std::uint8_t> before(picture.ScanLine(0), picture.ScanLine(4) + 21);
    TLayer layer(7, 5);
    const picture::TBitmap same = layer.Composed(picture);
    layer.Set(3, 2, picture::clRed, 255);
    const picture::TBitmap covered = layer.Composed(picture);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x) {
            EXPECT_EQ(same.Pixel(x, y), picture.Pixel(x, y));
            EXPECT_EQ(covered.Pixel(x, y), x == 3 && y == 2 ? picture::clRed : picture.Pixel(x, y));
        }
    EXPECT_EQ(std::vector<std::uint8_t>(picture.ScanLine(0), picture.ScanLine(4) + 21), before);
}

// However a pixel came into the layer (set alone, a span of a row, a copied row of a tag),
// in tiles whole or cut by the picture's edge, and after tiles were cleared and written
// again, the composed picture shows exactly the pixels the layer holds.
TEST(Layer, EveryPixelTheLayerHoldsIsLaidOverHoweverItWasWritten) {
    constexpr int kWidth = 29, kHeight = 21;  // tiles of 8, the last ones cut
    const picture::TBitmap white(kWidth, kHeight, picture::clWhite);
    TLayer layer(kWidth, kHeight);
    const auto check = [&](const char* step) {
        const picture::TBitmap composed = layer.Composed(white);
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                ASSERT_EQ(composed.Pixel(x, y), layer.CoverAt(x, y) ? layer.ColourAt(x, y) : picture::clWhite)
                    << step << ": pixel " << x << ", " << y;
    };
    layer.Set(28, 20, picture::clRed, 255);  // the last, cut tile
    layer.Set(9, 3, picture::RGB(0, 0, 200), 255);
    check("set");
    layer.Span(12, 3, 27, picture::RGB(0, 160, 0), 255);  // across four tiles
    layer.Span(19, 16, 16, picture::clRed, 255);
    check("spans");
    const std::vector<std::uint32_t> row{0xFF0000FFu, 0, 0xFF00FF00u, 0xFFFF0000u, 0, 0, 0, 0, 0, 0xFF000001u};
    layer.Copy(5, 14, row.data(), static_cast<int>(row.size()));  // from tile 1 into tile 2
    check("copied row");
    picture::TDirtyTiles tiles(kWidth, kHeight);
    tiles.Add(picture::TRect(8, 8, 16, 8));   // two of the span's tiles
    tiles.Add(picture::TRect(24, 16, 5, 5));  // the cut corner tile
    layer.Clear(tiles);
    check("cleared");
    layer.Span(9, 8, 10, picture::RGB(0, 0, 200), 255);  // into a cleared tile
    layer.Set(27, 17, picture::RGB(0, 160, 0), 255);
    check("written again");
}

namespace {

std::set<std::pair<int, int>> Covered(const TLayer& layer) {
    std::set<std::pair<int, int>> covered;
    for (int y = 0; y < layer.Height(); ++y)
        for (int x = 0; x < layer.Width(); ++x)
            if (layer.CoverAt(x, y)) covered.insert({x, y});
    return covered;
}

}  // namespace

TEST(LayerPainter, AConvexFillTakesThePixelsWhoseCentresLieInsideAndKeepsToTheLayer) {
    struct Case {
        const char* name;
        std::vector<TPoint> corners;
        std::size_t pixels;
    };
    const Case cases[] = {
        {"a 4 x 4 square", {{2, 2}, {6, 2}, {6, 6}, {2, 6}}, 16},
        {"the same turned the other way round", {{2, 2}, {2, 6}, {6, 6}, {6, 2}}, 16},
        {"a right triangle: centres on the slant are inside once", {{0, 0}, {4, 0}, {0, 4}}, 10},
        {"a sliver with no centre inside", {{5, 0}, {5, 9}, {5, 9}, {5, 0}}, 0},
        {"half of it off the layer", {{-5, -5}, {3, -5}, {3, 3}, {-5, 3}}, 9},
        {"corners far beyond the layer: the half above its diagonal, the diagonal included",
         {{-1000000, -1000000}, {1000000, -1000000}, {1000000, 1000000}},
         55},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TLayer layer(10, 10);
        TLayerPainter(layer).FillConvex(c.corners, picture::clRed, 100);
        EXPECT_EQ(Covered(layer).size(), c.pixels);
    }
}

TEST(LayerPainter, TagsWriteTheTimesAndMinusSignsAsGlyphsOfTheirOwn) {
    const picture::TGlyphFace& face = picture::FaceFor(picture::TFont{.Height = 13});
    EXPECT_NE(&face.Glyph(U'\u00D7'), &face.Glyph(' '));
    EXPECT_NE(&face.Glyph(U'\u2212'), &face.Glyph(' '));
    EXPECT_NE(&face.Glyph(U'\u2212'), &face.Glyph('-'));
    EXPECT_EQ(&face.Glyph(U'\u00E9'), &face.Glyph(' ')) << "a character the face lacks is a blank";
    // Text in UTF-8 is measured and drawn a character at a time.
    EXPECT_EQ(TLayerPainter::TagSize("\u00D7", face).Width, face.Glyph(U'\u00D7').advance + 2);
    TLayer layer(40, 20);
    TLayerPainter(layer).Tag({0, 0}, "\u2212", picture::clBlack, picture::clWhite, face);
    int ink = 0;
    for (auto [x, y] : Covered(layer)) ink += layer.ColourAt(x, y) == picture::clBlack;
    EXPECT_GT(ink, 2);
}

// A painter kept to a part of the layer draws there exactly what one on the whole layer
// draws, and nothing elsewhere: lines of every slope, from far outside too, fills and tags,
// each through parts at the corners, the edges and the middle, and through none.
TEST(LayerPainter, OneKeptToAPartDrawsThereWhatTheWholeOneDrawsAndNothingElsewhere) {
    constexpr int kWidth = 45, kHeight = 31;
    std::mt19937 rng(31);
    const picture::TGlyphFace& face = picture::FaceFor(picture::TFont{.Height = 13});
    const auto point = [&](int reach) {
        return TPoint{static_cast<int>(rng() % (kWidth + 2 * reach)) - reach,
                      static_cast<int>(rng() % (kHeight + 2 * reach)) - reach};
    };
    for (int round = 0; round < 300; ++round) {
        const TPoint a = point(round % 3 == 0 ? 100000 : 6), b = point(6), c = point(6);
        const auto draw = [&](TLayerPainter painter) {
            switch (round % 4) {
            case 0:
            case 1: painter.Line(a, b, picture::clRed); break;
            case 2: painter.FillConvex(std::vector<TPoint>{a, b, c}, picture::RGB(0, 158, 115), 72); break;
            default: painter.Tag(b, "e1 \u00D7 2", picture::clBlack, picture::clWhite, face);
            }
        };
        TLayer whole(kWidth, kHeight);
        draw(TLayerPainter(whole));
        const picture::TRect clip(static_cast<int>(rng() % 50) - 5, static_cast<int>(rng() % 36) - 5,
                                  static_cast<int>(rng() % 30), static_cast<int>(rng() % 20));
        TLayer part(kWidth, kHeight);
        draw(TLayerPainter(part, clip));
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const bool inside = !(clip & picture::TRect(x, y, 1, 1)).IsEmpty();
                ASSERT_EQ(part.CoverAt(x, y), inside ? whole.CoverAt(x, y) : 0)
                    << "round " << round << ", pixel " << x << ", " << y;
                ASSERT_EQ(part.ColourAt(x, y), inside ? whole.ColourAt(x, y) : 0);
            }
    }
}
