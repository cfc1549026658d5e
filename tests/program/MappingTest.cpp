// World-to-pixel mapping of the drawing window.
#include <cmath>

#include "ProgramFixture.h"
#include "numeric/FloatErrors.h"

using MappingTest = ProgramTest;

TEST_F(MappingTest, BeforeAnyWindowEveryPointMapsToTheCorner) {
    EXPECT_EQ(Draw2D->ScreenX(123.4), 0);
    EXPECT_EQ(Draw2D->ScreenY(-5), 0);
}

TEST_F(MappingTest, TheSquareWindowFromMinusSevenToEight) {
    // The scale is 500 pixels / 15 units. X shifts by 7 units and Y by 8, because rows count
    // downwards from the top. Point (6, 2) gives column 233.33 + 200 = 433.33, so 433, and row
    // 266.67 - 66.67 = 200. The far corner maps to 500, one past the last pixel, so mapping alone
    // does not keep a point inside the picture.
    Draw2D->SetWindow(-7, 8, -7, 8);
    EXPECT_DOUBLE_EQ(Draw2D->ScaleX, 100.0 / 3);
    EXPECT_EQ(Draw2D->ScaleX, Draw2D->ScaleY);
    EXPECT_DOUBLE_EQ(Draw2D->ShiftX, 700.0 / 3);
    EXPECT_DOUBLE_EQ(Draw2D->ShiftY, 800.0 / 3);
    const struct {
        double x, y;
        int column, row;
    } points[] = {{0, 0, 233, 267}, {6, 2, 433, 200}, {-7, 8, 0, 0}, {8, -7, 500, 500}};
    for (const auto& p : points) {
        EXPECT_EQ(Draw2D->ScreenX(p.x), p.column) << p.x;
        EXPECT_EQ(Draw2D->ScreenY(p.y), p.row) << p.y;
    }
}

TEST_F(MappingTest, MappedValuesRoundToTheNearestWithHalvesToEven) {
    Draw2D->SetWindow(0, 500, -500, 0);  // one pixel per unit: X maps to X, Y to -Y
    const struct {
        double value;
        int expected;
    } cases[] = {{2.5, 2}, {3.5, 4}, {-0.5, 0}, {-2.5, -2}, {2.5000001, 3}};
    // Negating the value for Y cancels the downward direction of the rows, so both axes share one
    // expected result. Negative values show that mapping does not clip to the window.
    for (const auto& c : cases) {
        EXPECT_EQ(Draw2D->ScreenX(c.value), c.expected) << c.value;
        EXPECT_EQ(Draw2D->ScreenY(-c.value), c.expected) << c.value;
    }
}

TEST_F(MappingTest, AnEmptyWindowIsADivisionByZeroThatKeepsTheLaterCoefficients) {
    Draw2D->SetWindow(-7, 8, -7, 8);
    // The zero width fails before anything is stored, so ScaleX keeps its old value. In the next
    // call the width of 5 stores 500 / 5 = 100 before the zero height fails, which leaves the new
    // X scale beside the old Y scale.
    EXPECT_THROW(Draw2D->SetWindow(1, 1, 0, 5), numeric::FloatDivideByZero);
    EXPECT_DOUBLE_EQ(Draw2D->ScaleX, 100.0 / 3);
    EXPECT_THROW(Draw2D->SetWindow(0, 5, 2, 2), numeric::FloatDivideByZero);
    EXPECT_EQ(Draw2D->ScaleX, 100.0);  // the step before the failing one is stored
    EXPECT_DOUBLE_EQ(Draw2D->ScaleY, 100.0 / 3);
}

TEST_F(MappingTest, ValuesOutsideTheIntegerRangeAndNotANumberAreInvalid) {
    Draw2D->SetWindow(-7, 8, -7, 8);
    // The limit applies to the mapped value: 1e9 fits a 32-bit int, but 1e9 * 33.3 does not.
    for (const double v : {1e9, -1e9, double(NAN), double(INFINITY)}) {
        EXPECT_THROW(Draw2D->ScreenX(v), numeric::FloatInvalidOperation) << v;
        EXPECT_THROW(Draw2D->ScreenY(v), numeric::FloatInvalidOperation) << v;
    }
}
