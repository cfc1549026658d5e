// Drawing on a small bitmap and reading the pixels back: pen modes, clipping, opaque text,
// and row writes mixed with canvas lines.
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "picture/Canvas.h"
#include "picture/LineSteps.h"
#include "support/Pixels.h"

using picture::clBlack;
using picture::clRed;
using picture::clWhite;
using picture::RGB;
using picture::TBitmap;
using picture::TCanvas;
using picture::TPenMode;
using picture::TRect;
using testpixels::PixelSet;

namespace {

// A few tiles across: room for lines to cross it and leave at every edge, and few enough
// pixels that reading every one of them back costs nothing.
struct Surface {
    static constexpr int kWidth = 40, kHeight = 30;
    TBitmap bitmap{kWidth, kHeight, clWhite};
    TCanvas canvas{bitmap};
    std::vector<TRect> changes;
    Surface() {
        canvas.SetOnChange([this](const TRect& r) { changes.push_back(r); });
    }
    void Line(int x0, int y0, int x1, int y1) {
        canvas.MoveTo(x0, y0);
        canvas.LineTo(x1, y1);
    }
};

}  // namespace

TEST(Bitmap, HoldsRowsOfBlueGreenRedBytesFromTheTop) {
    // The drawing window's own size: the rows its program writes through ScanLine are 1500 bytes.
    TBitmap bitmap(500, 500, clWhite);
    EXPECT_EQ(bitmap.RowBytes(), 1500);
    EXPECT_EQ(bitmap.ScanLine(1) - bitmap.ScanLine(0), 1500);
    std::uint8_t* row = bitmap.ScanLine(7);
    row[3 * 4] = 0;        // blue
    row[3 * 4 + 1] = 0;    // green
    row[3 * 4 + 2] = 255;  // red
    EXPECT_EQ(bitmap.Pixel(4, 7), clRed);
    // The words the screen is given read the same bytes, four pixels at a time and one at a time.
    std::uint32_t words[8];
    bitmap.RowAsWords(7, 0, 8, 0xff000000u, words);
    for (int x = 0; x < 8; ++x) EXPECT_EQ(words[x], x == 4 ? 0xffff0000u : 0xffffffffu) << x;
    bitmap.RowAsWords(7, 4, 1, 0, words);
    EXPECT_EQ(words[0], 0x00ff0000u);
    EXPECT_THROW(bitmap.ScanLine(500), std::out_of_range);
    EXPECT_THROW(bitmap.ScanLine(-1), std::out_of_range);
}

TEST(Canvas, CopyLinesLeaveOutTheirEndAndClipAtTheEdges) {
    const int w = Surface::kWidth;
    Surface s;
    s.Line(0, 10, w, 10);
    EXPECT_EQ(testpixels::WithColor(s.bitmap, clBlack), testpixels::Row(10, 0, w - 1));
    Surface back;
    back.Line(w, 10, 0, 10);
    EXPECT_EQ(testpixels::WithColor(back.bitmap, clBlack), testpixels::Row(10, 1, w - 1));
    EXPECT_EQ(back.canvas.PenX(), 0);
}

// What a line tells covers every pixel it changed, yet a slanting line tells far less than
// its bounding box: a repaint of it stays small.
TEST(Canvas, LinesTellPiecesThatCoverEveryPixelTheyChange) {
    struct Case {
        const char* name;
        int x0, y0, x1, y1;
    };
    const Case cases[] = {
        {"across the whole width, ending just past the right edge", 0, 10, Surface::kWidth, 10},
        {"a diagonal", 2, 2, 28, 28},
        {"shallow, drawn from right to left", 38, 1, 3, 27},
        {"upright, leaving far beyond the top", 7, 28, 7, -400},
        {"from far beyond the top left to far beyond the bottom, through the left edge", -100, -60, 140, 120},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Surface s;
        s.Line(c.x0, c.y0, c.x1, c.y1);
        const PixelSet drawn = testpixels::NotWhite(s.bitmap);
        ASSERT_FALSE(drawn.empty());
        for (const testpixels::Pixel& p : drawn)
            EXPECT_TRUE(testpixels::AnyHolds(s.changes, p.first, p.second)) << p.first << "," << p.second;
        EXPECT_LE(testpixels::Area(s.changes), 8 * long(drawn.size()));
    }
}

// The canvas steps through a line's pixels by their addresses, one step along and one
// across as the offset grows; the walk itself names each pixel from its index. Lines from
// inside, from the corners and from beyond the edges to every pixel of a ring around the
// picture, in every direction and slope, clipped or not: each changes exactly the walk's
// pixels, in either pen mode, and tells them eight at a time, each piece's box, then an
// empty rectangle when the last piece was whole.
TEST(Canvas, EveryLineChangesTheWalksPixelsAndTellsThemEightAtATime) {
    const int w = Surface::kWidth, h = Surface::kHeight;
    const std::vector<testpixels::Pixel> starts = {{0, 0}, {17, 11}, {w - 1, h - 1}, {-6, 13}, {25, -9}, {-50, 70}};
    std::vector<testpixels::Pixel> ends;
    for (int x = -4; x <= w + 3; ++x) ends.insert(ends.end(), {{x, -4}, {x, h + 3}});
    for (int y = -3; y <= h + 2; ++y) ends.insert(ends.end(), {{-4, y}, {w + 3, y}});
    for (const TPenMode mode : {TPenMode::pmCopy, TPenMode::pmNotXor}) {
        for (const auto& [x0, y0] : starts) {
            for (const auto& [x1, y1] : ends) {
                SCOPED_TRACE(testing::Message() << x0 << ',' << y0 << " to " << x1 << ',' << y1);
                std::vector<testpixels::Pixel> walk;
                picture::ForEachLinePixel(x0, y0, x1, y1, w, h, [&](int x, int y) { walk.push_back({x, y}); });
                std::vector<TRect> pieces;
                for (std::size_t i = 0; i < walk.size(); i += 8) {
                    const testpixels::Pixel first = walk[i], last = walk[std::min(i + 8, walk.size()) - 1];
                    pieces.push_back(
                        TRect::Spanning({std::min(first.first, last.first), std::min(first.second, last.second)},
                                        {std::max(first.first, last.first), std::max(first.second, last.second)}));
                }
                if (walk.size() % 8 == 0) pieces.push_back(TRect());

                Surface s;
                s.canvas.Pen.Mode = mode;
                s.canvas.Pen.Color = RGB(10, 20, 30);
                s.Line(x0, y0, x1, y1);
                // Over white, either mode leaves the pen's colour.
                EXPECT_EQ(testpixels::WithColor(s.bitmap, RGB(10, 20, 30)), PixelSet(walk.begin(), walk.end()));
                EXPECT_EQ(testpixels::NotWhite(s.bitmap).size(), walk.size());
                ASSERT_EQ(s.changes.size(), pieces.size());
                for (std::size_t i = 0; i < pieces.size(); ++i) {
                    EXPECT_EQ(s.changes[i].Left(), pieces[i].Left()) << "piece " << i;
                    EXPECT_EQ(s.changes[i].Top(), pieces[i].Top()) << "piece " << i;
                    EXPECT_EQ(s.changes[i].Width(), pieces[i].Width()) << "piece " << i;
                    EXPECT_EQ(s.changes[i].Height(), pieces[i].Height()) << "piece " << i;
                }
                if (mode == TPenMode::pmNotXor) {
                    s.Line(x0, y0, x1, y1);
                    EXPECT_EQ(testpixels::NotWhite(s.bitmap), PixelSet{});
                }
            }
        }
    }
}

TEST(Canvas, NotXorInvertsThroughThePenAndRestoresWhenDrawnTwice) {
    Surface s;
    s.canvas.Pen.Color = clRed;
    s.Line(0, 12, 30, 12);  // a red line in copy mode
    const PixelSet red = testpixels::WithColor(s.bitmap, clRed);

    s.canvas.Pen.Mode = TPenMode::pmNotXor;
    s.canvas.Pen.Color = clBlack;
    s.Line(15, 0, 15, Surface::kHeight);  // black not-xor: white to black, red to cyan
    EXPECT_EQ(s.bitmap.Pixel(15, 12), RGB(0, 255, 255));
    EXPECT_EQ(s.bitmap.Pixel(15, 11), clBlack);
    s.Line(15, 0, 15, Surface::kHeight);
    EXPECT_EQ(testpixels::WithColor(s.bitmap, clRed), red);
    EXPECT_EQ(testpixels::NotWhite(s.bitmap), red);

    s.canvas.Pen.Color = RGB(0, 0, 255);  // any colour over white shows itself
    s.Line(0, 20, 10, 20);
    EXPECT_EQ(s.bitmap.Pixel(5, 20), RGB(0, 0, 255));
}

TEST(Canvas, CopyLinesDrawnTwiceChangeNothingTheSecondTime) {
    Surface s;
    s.Line(3, 4, 37, 25);
    const PixelSet once = testpixels::NotWhite(s.bitmap);
    s.Line(3, 4, 37, 25);
    EXPECT_EQ(testpixels::NotWhite(s.bitmap), once);
    EXPECT_EQ(once.size(), 34u);
}

TEST(Canvas, TextPaintsAWhiteBoxOfTheCellHeightThenTheGlyphs) {
    const int w = Surface::kWidth, h = Surface::kHeight;
    Surface s;
    s.canvas.Pen.Color = clBlack;
    for (int y = 0; y < h; ++y) s.Line(0, y, w, y);  // a black field to show the box
    s.canvas.Font.Height = 10;
    s.canvas.Font.Color = clRed;
    s.canvas.Pen.Mode = TPenMode::pmNotXor;  // text ignores the pen mode
    s.canvas.TextOut(12, 10, "-12");
    const int width = s.canvas.TextWidth("-12");
    ASSERT_GT(width, 8);
    ASSERT_LT(12 + width, w) << "the field must show the box's right edge";
    int red = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const bool inBox = x >= 12 && x < 12 + width && y >= 10 && y < 20;
            const picture::TColor c = s.bitmap.Pixel(x, y);
            if (!inBox) {
                EXPECT_EQ(c, clBlack) << x << ',' << y;
            } else {
                EXPECT_TRUE(c == clWhite || c == clRed) << x << ',' << y;
            }
            red += c == clRed;
        }
    }
    EXPECT_GT(red, 8);
}

TEST(Canvas, RowWritesAndCanvasLinesActOnTheSamePixelsInOrder) {
    Surface s;
    std::uint8_t* row = s.bitmap.ScanLine(5);
    row[3 * 5 + 2] = 0;  // pixel (5, 5) made blue-green
    row[3 * 8] = 0;      // pixel (8, 5) made yellow
    s.canvas.Pen.Mode = TPenMode::pmNotXor;
    s.Line(0, 5, 6, 5);  // inverts (5, 5) only
    EXPECT_EQ(s.bitmap.Pixel(5, 5), RGB(255, 0, 0));
    EXPECT_EQ(s.bitmap.Pixel(8, 5), RGB(255, 255, 0));
    EXPECT_EQ(s.bitmap.Pixel(4, 5), clBlack);
}
