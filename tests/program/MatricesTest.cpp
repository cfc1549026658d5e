// Points times matrices: the row-vector convention, the order and rounding of the sums,
// in-place outputs and the three builders.
#include <cmath>

#include "ProgramFixture.h"

using MatricesTest = ProgramTest;

namespace {
// The nine values are given row by row, so a translation stands in the last three.
TMatrix3 Rows(std::array<double, 9> m) { return TMatrix3{m}; }
}  // namespace

TEST_F(MatricesTest, BuildersGiveTheirMatrices) {
    TMatrix3 m;
    Draw2D->RotationMatrix(0, m);
    EXPECT_EQ(m, Rows({1, 0, 0, -0.0, 1, 0, 0, 0, 1}));
    // The third component, 42 here and 7 below, has no effect on the matrix. The vector (1, 0)
    // gives the identity, while (2, 0.5) takes (1, 1) to (2, 1.5): X is doubled and half of the
    // old X is added to Y.
    Draw2D->StretchMatrix({1, 0, 42}, m);
    EXPECT_EQ(m, Rows({1, 0, 0, 0, 1, 0, 0, 0, 1}));

    const struct {
        // The lambdas capture nothing, so they convert to plain function pointers, and each matrix
        // is built only when the loop calls for it.
        TMatrix3 (*build)();
        THomPoint in, out;
    } cases[] = {
        {[] {
             TMatrix3 r;
             Draw2D->StretchMatrix({2, 0.5, 7}, r);
             return r;
         },
         {1, 1, 1},
         {2, 1.5, 1}},
        {[] {
             TMatrix3 r;
             Draw2D->ScaleMatrix(0, r);
             return r;
         },
         {6, 2, 1},
         {0, 0, 1}},
        {[] {
             TMatrix3 r;
             Draw2D->ScaleMatrix(-1, r);
             return r;
         },
         {6, 2, 1},
         {-6, -2, 1}},
        {[] {
             TMatrix3 r;
             Draw2D->RotationMatrix(0, r);
             return r;
         },
         {6, 2, 1},
         {6, 2, 1}},
    };
    for (const auto& c : cases) {
        THomPoint q;
        Draw2D->TransformPoint(c.in, c.build(), q);
        EXPECT_EQ(q, c.out);
    }
}

TEST_F(MatricesTest, AQuarterTurnLeavesTheCosineOfTheRoundedAngle) {
    TMatrix3 m;
    Draw2D->RotationMatrix(M_PI / 2, m);
    THomPoint q;
    Draw2D->TransformPoint({1, 0, 1}, m, q);
    // The double nearest to a quarter turn is slightly too small, so its cosine is about 6e-17
    // instead of zero. The result must keep that remainder and not be snapped to 0.
    EXPECT_GT(q.X, 0.0);
    EXPECT_LT(q.X, 1e-16);
    EXPECT_EQ(q.Y, 1.0);
    EXPECT_EQ(q.W, 1.0);
}

TEST_F(MatricesTest, AnglesFromTwoToThe63GiveTheZeroBlock) {
    for (const double angle : {0x1p63, -0x1p63, 1e300}) {
        TMatrix3 m;
        Draw2D->RotationMatrix(angle, m);
        // Indices 0, 1, 3 and 4 are the upper-left two-by-two block. No real angle has both sine
        // and cosine zero, so this block marks an angle beyond the accepted range.
        for (int i : {0, 1, 3, 4}) EXPECT_EQ(m.m[i], 0.0) << angle;
        EXPECT_EQ(m(3, 3), 1.0);
    }
}

TEST_F(MatricesTest, PointsAreRowVectorsMultipliedFromTheLeft) {
    const TMatrix3 translate = Rows({1, 0, 0, 0, 1, 0, 5, -3, 1});
    THomPoint q;
    // X is 2 * 1 + 4 * 0 + 1 * 5 = 7 and Y is 4 - 3 = 1. Multiplying from the other side would put
    // the translation into W instead. With W at 0 the translation drops out.
    Draw2D->TransformPoint({2, 4, 1}, translate, q);
    EXPECT_EQ(q, (THomPoint{7, 1, 1}));
    Draw2D->TransformPoint({2, 4, 0}, translate, q);
    EXPECT_EQ(q, (THomPoint{2, 4, 0}));
}

TEST_F(MatricesTest, TheRunningSumIsStoredAsADoubleAfterEveryTerm) {
    const TMatrix3 ones = Rows({1, 0, 0, 1, 0, 0, 1, 0, 0});
    THomPoint q;
    Draw2D->TransformPoint({1, 1e16, -1e16}, ones, q);
    EXPECT_EQ(q.X, 0.0);  // 1 + 10^16 is stored as 10^16 before -10^16 comes
    // The large terms cancel first here, so the 1 survives. Together the two calls fix the order
    // X, Y, W: summing from the other end would swap their results.
    Draw2D->TransformPoint({-1e16, 1e16, 1}, ones, q);
    EXPECT_EQ(q.X, 1.0);
}

TEST_F(MatricesTest, OutputsMayBeTheInputs) {
    TMatrix3 m;
    Draw2D->RotationMatrix(0.7, m);
    THomPoint a{6, 2, 1}, b{2, 1, 1}, c{3, 4, 1};
    THomPoint a2, b2, c2;
    // The separate outputs must be filled first, since the next call overwrites its own inputs.
    // Storing a new X before Y is computed would make the two results differ.
    Draw2D->TransformTriangle(a, b, c, m, a2, b2, c2);
    Draw2D->TransformTriangle(a, b, c, m, a, b, c);
    EXPECT_EQ(a, a2);
    EXPECT_EQ(b, b2);
    EXPECT_EQ(c, c2);
    THomPoint p{3, 4, 1}, p2;
    Draw2D->TransformPoint(p, m, p2);
    Draw2D->TransformPoint(p, m, p);
    EXPECT_EQ(p, p2);
}
