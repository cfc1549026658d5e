// Drawing on a small bitmap and reading the pixels back: pen modes, clipping, opaque text,
// and row writes mixed with canvas lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "forms/BitmapImage.h"
#include "picture/Canvas.h"
#include "forms/QtRect.h"
#include "support/Pixels.h"

using picture::clBlack;
using picture::clRed;
using picture::clWhite;
using picture::RGB;
using picture::TBitmap;
using picture::TCanvas;
using picture::TPenMode;
using testpixels::PixelSet;

namespace {

struct Surface {
    TBitmap bitmap{500, 500, clWhite};
    TCanvas canvas{bitmap};
    std::vector<QRect> changes;
    Surface() { canvas.SetOnChange([this](const picture::TRect& r) { changes.push_back(forms::ToQRect(r)); }); }
    void Line(int x0, int y0, int x1, int y1) {
        canvas.MoveTo(x0, y0);
        canvas.LineTo(x1, y1);
    }
};

}  // namespace

TEST(Bitmap, HoldsRowsOfBlueGreenRedBytesFromTheTop) {
    TBitmap bitmap(500, 500, clWhite);
    EXPECT_EQ(bitmap.RowBytes(), 1500);
    EXPECT_EQ(bitmap.ScanLine(1) - bitmap.ScanLine(0), 1500);
    std::uint8_t* row = bitmap.ScanLine(7);
    row[3 * 4] = 0;        // blue
    row[3 * 4 + 1] = 0;    // green
    row[3 * 4 + 2] = 255;  // red
    EXPECT_EQ(bitmap.Pixel(4, 7), clRed);
    EXPECT_EQ(forms::AsImage(bitmap).pixelColor(4, 7), QColor(255, 0, 0));
    EXPECT_THROW(bitmap.ScanLine(500), std::out_of_range);
    EXPECT_THROW(bitmap.ScanLine(-1), std::out_of_range);
}

TEST(Canvas, CopyLinesLeaveOutTheirEndAndClipAtTheEdges) {
    Surface s;
    s.Line(0, 10, 500, 10);
    EXPECT_EQ(testpixels::WithColor(s.bitmap, clBlack), testpixels::Row(10, 0, 499));
    Surface back;
    back.Line(500, 10, 0, 10);
    EXPECT_EQ(testpixels::WithColor(back.bitmap, clBlack), testpixels::Row(10, 1, 499));
    EXPECT_EQ(back.canvas.PenX(), 0);
}

// What a line tells covers every pixel it changed, yet a slanting line tells far less than
// its bounding box: a repaint of it stays small.
TEST(Canvas, LinesTellPiecesThatCoverEveryPixelTheyChange) {
    struct Case {
        int x0, y0, x1, y1;
    };
    for (const Case c : {Case{0, 10, 500, 10}, Case{20, 20, 420, 420}, Case{480, 5, 30, 300}, Case{7, 490, 7, -40},
                         Case{-100, 250, 250, 600}}) {
        Surface s;
        s.Line(c.x0, c.y0, c.x1, c.y1);
        const testpixels::PixelSet drawn = testpixels::NotWhite(s.bitmap);
        long told = 0;
        for (const QRect& r : s.changes) told += long(r.width()) * r.height();
        for (const testpixels::Pixel& p : drawn)
            EXPECT_TRUE(std::any_of(s.changes.begin(), s.changes.end(), [&](const QRect& r) { return r.contains(p.first, p.second); }))
                << p.first << "," << p.second << " of " << c.x0 << "," << c.y0 << " to " << c.x1 << "," << c.y1;
        EXPECT_LE(told, 8 * long(drawn.size())) << c.x0 << "," << c.y0 << " to " << c.x1 << "," << c.y1;
    }
}

TEST(Canvas, NotXorInvertsThroughThePenAndRestoresWhenDrawnTwice) {
    Surface s;
    s.canvas.Pen.Color = clRed;
    s.Line(0, 20, 100, 20);                    // a red line in copy mode
    const PixelSet red = testpixels::WithColor(s.bitmap, clRed);

    s.canvas.Pen.Mode = TPenMode::pmNotXor;
    s.canvas.Pen.Color = clBlack;
    s.Line(50, 0, 50, 40);                     // black not-xor: white to black, red to cyan
    EXPECT_EQ(s.bitmap.Pixel(50, 20), RGB(0, 255, 255));
    EXPECT_EQ(s.bitmap.Pixel(50, 19), clBlack);
    s.Line(50, 0, 50, 40);
    EXPECT_EQ(testpixels::WithColor(s.bitmap, clRed), red);
    EXPECT_EQ(testpixels::NotWhite(s.bitmap), red);

    s.canvas.Pen.Color = RGB(0, 0, 255);       // any colour over white shows itself
    s.Line(0, 30, 10, 30);
    EXPECT_EQ(s.bitmap.Pixel(5, 30), RGB(0, 0, 255));
}

TEST(Canvas, CopyLinesDrawnTwiceChangeNothingTheSecondTime) {
    Surface s;
    s.Line(3, 4, 97, 61);
    const PixelSet once = testpixels::NotWhite(s.bitmap);
    s.Line(3, 4, 97, 61);
    EXPECT_EQ(testpixels::NotWhite(s.bitmap), once);
    EXPECT_EQ(once.size(), 94u);
}

TEST(Canvas, TextPaintsAWhiteBoxOfTheCellHeightThenTheGlyphs) {
    Surface s;
    s.canvas.Pen.Color = clBlack;
    for (int y = 0; y < 40; ++y) s.Line(0, y, 120, y);   // a black field to show the box
    s.canvas.Font.Height = 10;
    s.canvas.Font.Color = clRed;
    s.canvas.Pen.Mode = TPenMode::pmNotXor;               // text ignores the pen mode
    s.canvas.TextOut(20, 15, "-12");
    const int width = s.canvas.TextWidth("-12");
    ASSERT_GT(width, 8);
    int red = 0;
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 120; ++x) {
            const bool inBox = x >= 20 && x < 20 + width && y >= 15 && y < 25;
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
    row[3 * 5 + 2] = 0;                        // pixel (5, 5) made blue-green
    row[3 * 8] = 0;                            // pixel (8, 5) made yellow
    s.canvas.Pen.Mode = TPenMode::pmNotXor;
    s.Line(0, 5, 6, 5);                        // inverts (5, 5) only
    EXPECT_EQ(s.bitmap.Pixel(5, 5), RGB(255, 0, 0));
    EXPECT_EQ(s.bitmap.Pixel(8, 5), RGB(255, 255, 0));
    EXPECT_EQ(s.bitmap.Pixel(4, 5), clBlack);
}
