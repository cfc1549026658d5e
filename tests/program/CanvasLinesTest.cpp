// Lines and triangles in world coordinates through the canvas, in both pen modes.
#include "ProgramFixture.h"
#include "support/Pixels.h"

using picture::clBlack;
using testpixels::PixelSet;

class CanvasLinesTest : public ProgramTest {
protected:
    // The base setup must come first, because it starts the program that Draw2D belongs to. The
    // window is 500 units wide and high on a 500-pixel picture, so the scale is one and expected
    // pixels can be read straight from the coordinates.
    void SetUp() override {
        ProgramTest::SetUp();
        Draw2D->SetWindow(0, 500, -500, 0);  // world (x, -y) is pixel (x, y)
        Canvas();
    }
    static THomPoint At(double column, double row) { return {column, -row, 1}; }
};

TEST_F(CanvasLinesTest, HorizontalSegmentsLeaveOutTheirEnd) {
    Draw2D->HorizontalSegment(0, 500, -10, 0, 0, 0);
    EXPECT_EQ(testpixels::NotWhite(Picture()), testpixels::Row(10, 0, 499));
    // Drawn backwards, the segment leaves out column 0 instead. Its start, column 500, is already
    // outside the picture, so the lit pixels run from 499 down to 1.
    Draw2D->HorizontalSegment(500, 0, -20, 0, 0, 0);
    EXPECT_EQ(testpixels::WithColor(Picture(), clBlack).count({0, 20}), 0u);
    EXPECT_EQ(testpixels::WithColor(Picture(), clBlack).count({1, 20}), 1u);
    Draw2D->VerticalSegment(0, -500, 30, 0, 0, 0);
    EXPECT_EQ(testpixels::WithColor(Picture(), clBlack).count({30, 499}), 1u);
    EXPECT_EQ(testpixels::WithColor(Picture(), clBlack).count({30, 0}), 1u);
}

TEST_F(CanvasLinesTest, TrianglesWithCoincidingCorners) {
    Draw2D->CanvasTriangle(At(5, 5), At(5, 5), At(5, 5), 0, 0, 0);
    EXPECT_TRUE(testpixels::NotWhite(Picture()).empty());
    // Edges leave out their ends, so the zero-length edge adds nothing. The edge going right
    // lights columns 10 to 19 and the one coming back lights 20 to 11, which together give 10 to
    // 20.
    Draw2D->CanvasTriangle(At(10, 10), At(10, 10), At(20, 10), 0, 0, 0);
    EXPECT_EQ(testpixels::NotWhite(Picture()), testpixels::Row(10, 10, 20));
}

TEST_F(CanvasLinesTest, CopyTwiceIsOnceAndNotXorTwiceIsNever) {
    Draw2D->CanvasTriangle(At(40, 40), At(200, 90), At(90, 300), 0, 0, 0);
    const PixelSet once = testpixels::NotWhite(Picture());
    // Every corner is lit exactly once, as the start of the edge leaving it.
    for (auto corner : {testpixels::Pixel{40, 40}, {200, 90}, {90, 300}}) EXPECT_EQ(once.count(corner), 1u);
    Draw2D->CanvasTriangle(At(40, 40), At(200, 90), At(90, 300), 0, 0, 0);
    EXPECT_EQ(testpixels::NotWhite(Picture()), once);

    // The mode stays set for both triangles that follow. A black pen in this mode inverts what it
    // touches, so the second pass restores the first; the size check between them proves that the
    // first pass drew something.
    Canvas().Pen.Mode = picture::TPenMode::pmNotXor;
    Draw2D->CanvasTriangle(At(300, 300), At(450, 320), At(310, 480), 0, 0, 0);
    EXPECT_GT(testpixels::NotWhite(Picture()).size(), once.size());
    Draw2D->CanvasTriangle(At(300, 300), At(450, 320), At(310, 480), 0, 0, 0);
    EXPECT_EQ(testpixels::NotWhite(Picture()), once);
}

TEST_F(CanvasLinesTest, ABlackNotXorTriangleTurnsRedCyan) {
    Draw2D->HorizontalSegment(0, 500, -100, 255, 0, 0);
    Canvas().Pen.Mode = picture::TPenMode::pmNotXor;
    // The left edge crosses the red row at (50, 100), where inverting red (255, 0, 0) gives (0,
    // 255, 255). At (50, 60) it crosses white and gives black. The pen keeps the colour it was
    // given, not the colour that results.
    Draw2D->CanvasTriangle(At(50, 50), At(50, 150), At(150, 150), 0, 0, 0);
    EXPECT_EQ(Picture().Pixel(50, 100), picture::RGB(0, 255, 255));
    EXPECT_EQ(Picture().Pixel(50, 60), clBlack);
    EXPECT_EQ(Canvas().Pen.Color, picture::clBlack);
}

TEST_F(CanvasLinesTest, TheWCoordinateNeverMatters) {
    Draw2D->CanvasLine({6, -2, 1}, {100, -40, 1}, 0, 0, 0);
    const PixelSet withOne = testpixels::NotWhite(Picture());
    Canvas().Pen.Mode = picture::TPenMode::pmNotXor;
    // Erasing serves as the comparison: a pixel lit by only one of the two lines would remain
    // black. Dividing by W would not work here, as W is zero.
    Draw2D->CanvasLine({6, -2, 0}, {100, -40, 0}, 0, 0, 0);
    EXPECT_TRUE(testpixels::NotWhite(Picture()).empty()) << "the same pixels, erased";
    EXPECT_FALSE(withOne.empty());
}

TEST_F(CanvasLinesTest, ColoursPackRedInTheLowByte) {
    // Blue is the third argument and lands in the third byte: 255 * 65536 = 16711680.
    Draw2D->CanvasLine(At(0, 0), At(5, 0), 0, 0, 255);
    EXPECT_EQ(Canvas().Pen.Color, 16711680u);
    Draw2D->CanvasLine(At(0, 0), At(5, 0), 255, 0, 0);
    EXPECT_EQ(Canvas().Pen.Color, 255u);
}
