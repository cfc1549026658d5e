// Lines written straight into the pixel rows: the nine cases, both orders, the bounds test
// and the pen mode they ignore.
#include <QApplication>

#include "ProgramFixture.h"
#include "support/Pixels.h"

using testpixels::PixelSet;

class RasterLineTest : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        Canvas();
    }
    // Returns the pixels of one line and leaves the picture white again. It relies on a white
    // picture at the start, because everything that is not white counts as part of the line.
    // Clearing walks the collected set, with each pixel drawn as a one-point line.
    static PixelSet Drawn(TPixelPoint a, TPixelPoint b) {
        Draw2D->RasterLine(a, b, 255, 0, 0);
        PixelSet set = testpixels::NotWhite(Picture());
        // Clear them again for the next line.
        for (auto [x, y] : set) Draw2D->RasterLine({x, y}, {x, y}, 255, 255, 255);
        return set;
    }
};

TEST_F(RasterLineTest, TheNineCasesWriteTheirPixelsInEitherOrder) {
    // Both ends are included, unlike the canvas segments. A tie between two pixels goes to the one
    // nearer the left end: from (0, 0) to (4, 2) the height at column 1 is 0.5 and row 0 is taken,
    // while from (0, 2) to (4, 0) it is 1.5 and row 2 is taken. This makes the result independent
    // of the drawing order.
    const struct {
        TPixelPoint a, b;
        PixelSet pixels;
    } cases[] = {
        {{10, 20}, {10, 20}, {{10, 20}}},
        {{0, 0}, {4, 2}, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}}},
        {{0, 0}, {2, 4}, {{0, 0}, {0, 1}, {1, 2}, {1, 3}, {2, 4}}},
        {{0, 2}, {4, 0}, {{0, 2}, {1, 2}, {2, 1}, {3, 1}, {4, 0}}},
        {{0, 4}, {2, 0}, {{0, 4}, {0, 3}, {1, 2}, {1, 1}, {2, 0}}},
        {{3, 5}, {3, 1}, {{3, 5}, {3, 4}, {3, 3}, {3, 2}, {3, 1}}},
        {{2, 7}, {6, 7}, {{2, 7}, {3, 7}, {4, 7}, {5, 7}, {6, 7}}},
        {{0, 0}, {3, 3}, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
        {{0, 3}, {3, 0}, {{0, 3}, {1, 2}, {2, 1}, {3, 0}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Drawn(c.a, c.b), c.pixels) << c.a.X << ',' << c.a.Y << " to " << c.b.X << ',' << c.b.Y;
        EXPECT_EQ(Drawn(c.b, c.a), c.pixels) << c.b.X << ',' << c.b.Y << " to " << c.a.X << ',' << c.a.Y;
    }
    EXPECT_EQ(Drawn({0, 0}, {499, 499}).size(), 500u);
}

TEST_F(RasterLineTest, ALineWithAnEndOutsideTheImageWritesNothingAtAll) {
    // Lines are refused, not clipped: (-1, 3) to (5, 3) has six columns inside the picture and
    // still writes none. Valid coordinates run from 0 to 499.
    const struct {
        TPixelPoint a, b;
    } cases[] = {{{0, 0}, {500, 0}}, {{-1, 3}, {5, 3}}, {{0, 0}, {0, 500}}, {{10, -1}, {10, 10}}};
    for (const auto& c : cases) EXPECT_TRUE(Drawn(c.a, c.b).empty());
}

TEST_F(RasterLineTest, WritesBlueGreenRedBytesWhateverThePenMode) {
    Canvas().Pen.Mode = picture::TPenMode::pmNotXor;
    Draw2D->RasterLine({5, 9}, {8, 9}, 255, 0, 0);
    // A second pass would erase the first if the pen mode counted.
    Draw2D->RasterLine({5, 9}, {8, 9}, 255, 0, 0);
    const std::uint8_t* row = Picture().ScanLine(9);
    // A pixel takes three bytes, so 3 * 6 is the blue byte of column 6.
    EXPECT_EQ(row[3 * 6], 0);
    EXPECT_EQ(row[3 * 6 + 1], 0);
    EXPECT_EQ(row[3 * 6 + 2], 255);
    EXPECT_EQ(testpixels::WithColor(Picture(), picture::clRed), testpixels::Row(9, 5, 8));
}

TEST_F(RasterLineTest, ADirectTriangleSkipsJustTheEdgesLeavingTheImage) {
    Draw2D->SetWindow(0, 500, -500, 0);
    // The third corner lies at column 600, so both edges touching it are dropped and only the row
    // from 10 to 40 remains.
    Draw2D->DirectTriangle({10, -10, 1}, {40, -10, 1}, {600, -300, 1}, 0, 0, 0);
    EXPECT_EQ(testpixels::NotWhite(Picture()), testpixels::Row(10, 10, 40));
    // W plays no part.
    Draw2D->DirectLine({1, -1, 0}, {1, -3, 5}, 0, 0, 255);
    EXPECT_EQ(testpixels::WithColor(Picture(), picture::RGB(0, 0, 255)), testpixels::Column(1, 1, 3));
}

TEST(RasterLineWithoutPicture, BringsThePictureIntoBeingInsteadOfWritingThroughNoRow) {
    // Without the fixture nothing has asked for the canvas yet, so the bitmap is still null. The
    // test also has to free the form itself.
    forms::Application.CreateForm(Draw2D);
    ASSERT_EQ(Draw2D->Image1->Bitmap(), nullptr);
    Draw2D->RasterLine({3, 4}, {3, 4}, 0, 0, 0);
    ASSERT_NE(Draw2D->Image1->Bitmap(), nullptr);
    EXPECT_EQ(testpixels::NotWhite(*Draw2D->Image1->Bitmap()), (PixelSet{{3, 4}}));
    forms::Application.FreeForms();
}

TEST_F(RasterLineTest, RowWritesWaitForTheNextRepaint) {
    QApplication::processEvents();
    int repaintsRequested = 0;
    Canvas().SetOnChange([&](const picture::TRect&) { ++repaintsRequested; });
    Draw2D->RasterLine({0, 0}, {30, 30}, 0, 0, 0);
    EXPECT_EQ(repaintsRequested, 0);
    // Even a zero-length canvas line, which lights no pixel, reports one change. Row writes bypass
    // the canvas and report none, so code that needs them shown at once must request the repaint
    // itself.
    Draw2D->CanvasLine({0, 0, 1}, {0, 0, 1}, 0, 0, 0);
    EXPECT_EQ(repaintsRequested, 1);
}
