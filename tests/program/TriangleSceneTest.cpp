// The picture "Triangle" draws, checked pixel by pixel where the drawing is exact: axes,
// ticks, label boxes with red text, scale notes and the black triangle on white.
#include <cmath>
#include <string>
#include <vector>

#include "ProgramFixture.h"
#include "support/DesignPicture.h"
#include "support/Pixels.h"

using picture::clBlack;
using picture::clRed;
using picture::clWhite;
using testpixels::Pixel;
using testpixels::PixelSet;

namespace {

// The area a label may colour. Left and top edges belong to it, right and bottom ones don't: a box
// at top 262 holds rows 262 to 271. While width is still 0 the box holds no pixel, so it must be
// measured before Holds is used.
struct Box {
    int left, top;
    std::string text;
    int width = 0;  // as the canvas measures the text
    bool Holds(int x, int y) const { return x >= left && x < left + width && y >= top && y < top + 10; }
};

// What the design-size picture holds: red lines, red-on-white boxes, and the triangle.
struct Expected {
    // A set, so pixels where a tick crosses its axis are entered once.
    PixelSet redLines;
    std::vector<Box> boxes;
};

// Builds the expectation from the constants alone. The box widths stay 0 here, and the caller
// fills them in from the canvas.
Expected DesignSizePicture() {
    Expected e;
    using namespace designpicture;
    const PixelSet axisX = testpixels::Row(kAxisRow, 0, 499), axisY = testpixels::Column(kAxisColumn, 1, 499);
    e.redLines.insert(axisX.begin(), axisX.end());
    e.redLines.insert(axisY.begin(), axisY.end());
    for (int k = -6; k <= 6; ++k) {
        // The tables start at the lowest tick, hence the offset: k = -6 reads entry 0, column 33,
        // and k = 6 reads entry 12, column 433. The vertical axis does the same with k + 7.
        const int column = kTickColumns[k + 6];
        // Ticks are six pixels long and not centred: three before the axis at row 257 and two
        // after it. Those on the vertical axis lie likewise around column 233.
        for (int row = 254; row <= 259; ++row) e.redLines.insert({column, row});
        e.boxes.push_back({column + 3, 262, std::to_string(k)});
    }
    for (int k = -7; k <= 6; ++k) {
        const int row = kTickRows[k + 7];
        for (int column = 230; column <= 235; ++column) e.redLines.insert({column, row});
        e.boxes.push_back({208, row - 15, std::to_string(k)});
    }
    e.boxes.push_back({460, 262, "*10"});
    e.boxes.push_back({480, 258, "0"});
    // This box of blanks shares its corner with the "*10" after it. A pixel in both counts for
    // both.
    e.boxes.push_back({238, 10, "    "});
    e.boxes.push_back({238, 10, "*10"});
    e.boxes.push_back({258, 3, "0"});
    return e;
}

// Projects the point onto the line and clamps the foot to the segment, so that beyond an end the
// distance is taken to that end. For the segment (0,0) to (10,0) and the point (13,4), t is 1.3,
// clamped to 1, and the distance is hypot(3, 4) = 5. The two ends must differ, or the division is
// by zero.
double DistanceToSegment(double px, double py, double ax, double ay, double bx, double by) {
    const double dx = bx - ax, dy = by - ay;
    const double t = std::clamp(((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return std::hypot(px - (ax + t * dx), py - (ay + t * dy));
}

}  // namespace

using TriangleSceneTest = ProgramTest;

TEST_F(TriangleSceneTest, TheFirstPressDrawsAxesLabelsAndTriangleExactly) {
    ClickTriangle();
    ASSERT_TRUE(errors.empty()) << errors.front();
    Expected e = DesignSizePicture();
    // Measured after the press, with the font the drawing left on the canvas.
    for (Box& b : e.boxes) b.width = Canvas().TextWidth(b.text);
    const picture::TBitmap& picture = Picture();

    for (const Pixel& p : e.redLines) EXPECT_EQ(picture.Pixel(p.first, p.second), clRed) << p.first << ',' << p.second;
    EXPECT_EQ(picture.Pixel(233, 0), clWhite) << "the vertical axis leaves out its top end";

    std::vector<int> redInBox(e.boxes.size(), 0);
    const auto& corners = designpicture::kTriangle;
    PixelSet black;
    for (int y = 0; y < 500; ++y) {
        for (int x = 0; x < 500; ++x) {
            const picture::TColor c = picture.Pixel(x, y);
            bool boxed = false;
            for (std::size_t i = 0; i < e.boxes.size(); ++i) {
                if (!e.boxes[i].Holds(x, y)) continue;
                boxed = true;
                redInBox[i] += c == clRed;
            }
            // Each pixel must be black, red or white. Black is only collected here and judged
            // against the edges later; red needs a label box or a line pixel to account for it.
            if (c == clBlack) black.insert({x, y});
            else if (c == clRed) EXPECT_TRUE(boxed || e.redLines.count({x, y})) << "stray red at " << x << ',' << y;
            else EXPECT_EQ(c, clWhite) << x << ',' << y;
        }
    }
    for (std::size_t i = 0; i < e.boxes.size(); ++i) {
        const Box& b = e.boxes[i];
        if (b.text.find_first_not_of(' ') == std::string::npos) continue;
        EXPECT_GT(redInBox[i], 0) << "no text in the box of \"" << b.text << "\" at " << b.left << ',' << b.top;
    }
    // The triangle: its corners, and black only along its three edges.
    for (const Pixel& p : corners) EXPECT_EQ(black.count(p), 1u) << p.first << ',' << p.second;
    for (const Pixel& p : black) {
        // Larger than any distance within the picture, so the first edge always replaces it. The
        // index (i + 1) % 3 closes the outline from the last corner to the first.
        double d = 1e9;
        for (int i = 0; i < 3; ++i) {
            const Pixel& a = corners[i];
            const Pixel& b = corners[(i + 1) % 3];
            d = std::min(d, DistanceToSegment(p.first, p.second, a.first, a.second, b.first, b.second));
        }
        EXPECT_LE(d, 0.75) << "black off the triangle at " << p.first << ',' << p.second;
    }
    // An edge has one pixel per step along its longer direction: 133 columns, 96 rows and 100
    // columns. Counting both ends adds one each, and the three shared corners take that away
    // again, leaving 329. The bound of 326 allows for three more shared pixels.
    EXPECT_GE(black.size(), 133u + 96u + 100u - 3u);
}

TEST_F(TriangleSceneTest, SetsTheSceneStateAndLeavesTheColourBlack) {
    ClickTriangle();
    EXPECT_EQ(Draw2D->VertexA, (THomPoint{6, 2, 1}));
    EXPECT_EQ(Draw2D->VertexB, (THomPoint{2, 1, 1}));
    EXPECT_EQ(Draw2D->VertexC, (THomPoint{3, 4, 1}));
    // These comparisons are exact to the last bit, so even reordering the arithmetic can fail
    // them. The values belong together: 500 / ScaleY is 15.561, the height of the visible range,
    // and ShiftY / ScaleY is 8, its upper end.
    EXPECT_EQ(Draw2D->YMin, -7.561023622047244);
    EXPECT_EQ(Draw2D->ScaleX, 33.333333333333336);
    EXPECT_EQ(Draw2D->ScaleY, 32.13156230234029);
    EXPECT_EQ(Draw2D->ShiftY, 257.05249841872234);
    EXPECT_EQ(Draw2D->Red + Draw2D->Green + Draw2D->Blue, 0);
    EXPECT_EQ(Canvas().Pen.Width, 1);
    EXPECT_EQ(Canvas().Pen.Color, clBlack);
    EXPECT_EQ(Canvas().Font.Color, clRed);
    EXPECT_EQ(Canvas().Font.Height, 10);
}

TEST_F(TriangleSceneTest, ASecondPressChangesNothing) {
    ClickTriangle();
    // Copied, because the second press draws into the same bitmap. The range takes rows 0 to 499
    // as one rising block of memory, the last row being 500 pixels of 3 bytes.
    const std::vector<std::uint8_t> first(Picture().ScanLine(0), Picture().ScanLine(499) + 1500);
    ClickTriangle();
    const std::vector<std::uint8_t> second(Picture().ScanLine(0), Picture().ScanLine(499) + 1500);
    EXPECT_TRUE(first == second);
}

// The expected values follow a visible range of 15 * outer height / 508 below the upper end 8. For
// 700 that is 20.669, so YMin is -12.669 and y = 0 falls on row 8 * 500 / 20.669 = 193.5, rounded
// to 194. At 508, YMin is exactly -7 and the first tick is -6: a tick on the lower end is left
// out.
TEST_F(TriangleSceneTest, TheVerticalScaleFollowsTheWindowsOuterSize) {
    ClickTriangle();
    const struct {
        int outerHeight;
        double yMin;
        int axisRow, firstTick;
    } sizes[] = {{508, -7, 267, -6}, {700, -12.669291338582678, 194, -12}};
    for (const auto& s : sizes) {
        Draw2D->resize(500, s.outerHeight - forms::kFrameAllowance.height());
        ClickTriangle();
        EXPECT_EQ(Draw2D->YMin, s.yMin);
        EXPECT_EQ(Draw2D->ScreenY(0), s.axisRow);
        EXPECT_EQ(Draw2D->AxisTicks(Draw2D->YMin, Draw2D->YMax).First, s.firstTick);
        EXPECT_EQ(Draw2D->AxisTicks(Draw2D->YMin, Draw2D->YMax).Last, 6);
        for (int x = 0; x < 500; x += 50) EXPECT_EQ(Picture().Pixel(x, s.axisRow), clRed) << x;
        // Drawing again doesn't wipe the picture, so row 257 still shows the axis of the first
        // press.
        EXPECT_EQ(Picture().Pixel(100, 257), clRed) << "the earlier axis stays where nothing covers it";
    }
    // Back at 508 a unit is 33.33 pixels high and y = 0 lies at 266.67, so the corners with y = 2,
    // 1 and 4 land on rows 200, 233 and 133. Their columns are those of the design size, as the
    // width hasn't changed.
    Draw2D->resize(500, 508 - forms::kFrameAllowance.height());
    ClickTriangle();
    EXPECT_EQ(Draw2D->ScaleY, 33.333333333333336);
    for (const Pixel& p : {Pixel{433, 200}, Pixel{300, 233}, Pixel{333, 133}})
        EXPECT_EQ(Picture().Pixel(p.first, p.second), clBlack) << p.first << ',' << p.second;
}
