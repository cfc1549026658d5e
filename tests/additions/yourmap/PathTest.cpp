// The map's movie: each straight frame is the exact blend of the identity and the map rounded
// once, in the program's row-vector layout, as the drawing window's own TransformTriangle
// takes it; the turning path keeps the half turn's area where the straight one flattens it,
// turns a quarter turn through the angles between, and both end on the map itself.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "program/Graph2d_2005.h"
#include "support/ProgramForms.h"
#include "yourmap/Path.h"

namespace {

using namespace additions::yourmap;

// An entry as numerator and denominator, for the expected values' own arithmetic.
struct TFraction {
    long long p, q;
};
struct TCase {
    const char* what;
    TFraction a, b, c, d;
    TMap Map() const { return {TRational(a.p, a.q), TRational(b.p, b.q), TRational(c.p, c.q), TRational(d.p, d.q)}; }
};

const TCase kMaps[] = {
    {"a shear, whole numbers", {1, 1}, {2, 1}, {0, 1}, {1, 1}},
    {"decimals", {75, 100}, {-5, 10}, {1, 10}, {125, 100}},
    {"fractions", {1, 3}, {2, 7}, {-5, 6}, {4, 9}},
    {"a negative determinant", {-2, 1}, {1, 1}, {3, 1}, {1, 2}},
    {"singular", {1, 1}, {2, 1}, {2, 1}, {4, 1}},
    {"at the bounds", {1000, 1}, {-1000, 1}, {999999999, 1000000}, {1, 1000000}},
    {"a rotation's first column", {3, 5}, {-4, 5}, {4, 5}, {3, 5}},
};

// (1 - k/60) δ + (k/60) p/q = ((60 - k) δ q + k p) / (60 q): two whole numbers below 2^53,
// whose quotient the hardware rounds correctly.
double Blend(TFraction f, bool diagonal, int k) {
    const long long numerator = (kMapFrames - k) * (diagonal ? f.q : 0) + k * f.p, denominator = kMapFrames * f.q;
    return static_cast<double>(numerator) / static_cast<double>(denominator);
}

// The program's matrix of the blend: the textbook map transposed.
TMatrix3 ExpectedStraight(const TCase& c, int k) {
    return TMatrix3{
        {Blend(c.a, true, k), Blend(c.c, false, k), 0, Blend(c.b, false, k), Blend(c.d, true, k), 0, 0, 0, 1}};
}

long double Det(const TMatrix3& m) { return (long double)m.m[0] * m.m[4] - (long double)m.m[1] * m.m[3]; }

TEST(Path, EachStraightFrameIsTheExactBlendRoundedOnce) {
    for (const TCase& c : kMaps)
        for (const int k : {0, 1, 30, 59, 60})
            EXPECT_EQ(FrameMatrix(c.Map(), TPath::Straight, k), ExpectedStraight(c, k)) << c.what << ", frame " << k;
}

TEST(Path, BothPathsEndOnTheMapsOwnDoubles) {
    for (const TCase& c : kMaps) {
        EXPECT_EQ(FrameMatrix(c.Map(), TPath::Turning, kMapFrames), ExpectedStraight(c, kMapFrames)) << c.what;
        EXPECT_EQ(ProgramMatrix(c.Map()), ExpectedStraight(c, kMapFrames)) << c.what;
        EXPECT_EQ(FrameMatrix(c.Map(), TPath::Turning, 0), ExpectedStraight(c, 0)) << c.what;
    }
}

TEST(Path, TheHalfTurnTurnsKeepingItsAreaWhereTheStraightPathFlattensIt) {
    const TMap halfTurn{-1, 0, 0, -1};
    for (int k = 1; k <= kMapFrames; ++k)
        EXPECT_NEAR(Det(FrameMatrix(halfTurn, TPath::Turning, k)), 1.0L, 1e-15L) << "frame " << k;
    EXPECT_EQ(FrameMatrix(halfTurn, TPath::Straight, 30), (TMatrix3{{0, 0, 0, 0, 0, 0, 0, 0, 1}}));
    // Half way, the half turn has turned a quarter turn: (1, 0) has gone to (0, 1).
    const TMatrix3 halfway = FrameMatrix(halfTurn, TPath::Turning, 30);
    EXPECT_NEAR(halfway.m[0], 0.0, 1e-16);
    EXPECT_EQ(halfway.m[1], 1.0);
}

TEST(Path, AQuarterTurnTurnsThroughTheAnglesBetweenCorrectlyRounded) {
    const TMap quarterTurn{0, -1, 1, 0};
    // At frame 20 the rotation by 30°, at frame 30 by 45°: cos and sin from square roots, which
    // the hardware rounds correctly.
    const double root3over2 = std::sqrt(3.0) / 2, rootHalf = std::sqrt(0.5);
    EXPECT_EQ(FrameMatrix(quarterTurn, TPath::Turning, 20),
              (TMatrix3{{root3over2, 0.5, 0, -0.5, root3over2, 0, 0, 0, 1}}));
    EXPECT_EQ(FrameMatrix(quarterTurn, TPath::Turning, 30),
              (TMatrix3{{rootHalf, rootHalf, 0, -rootHalf, rootHalf, 0, 0, 0, 1}}));
    // 5 times the rotation by atan(4/3) grows as it turns: det (1 + 4k/60)².
    const TMap fiveTimes{3, -4, 4, 3};
    for (const int k : {1, 15, 30, 45, 59}) {
        const long double grown = 1 + 4.0L * k / kMapFrames;
        EXPECT_NEAR(Det(FrameMatrix(fiveTimes, TPath::Turning, k)) / (grown * grown), 1.0L, 1e-15L) << "frame " << k;
    }
}

TEST(Path, AMapThatKeepsTheXAxisDirectionTurnsNot) {
    for (const TMap& m : {TMap{1, 2, 0, 1}, TMap{TRational(1, 3), 5, 0, -2}, TMap{0, 1, 0, 0}})
        for (int k = 1; k <= kMapFrames; ++k)
            ASSERT_EQ(FrameMatrix(m, TPath::Turning, k), FrameMatrix(m, TPath::Straight, k));
}

TEST(Path, FramesRunFrom0To60AndThePathsHaveTheirWords) {
    EXPECT_THROW(FrameMatrix(TMap{1, 0, 0, 1}, TPath::Straight, -1), std::out_of_range);
    EXPECT_THROW(FrameMatrix(TMap{1, 0, 0, 1}, TPath::Turning, kMapFrames + 1), std::out_of_range);
    for (const TPath p : {TPath::Straight, TPath::Turning}) EXPECT_EQ(ParsePath(PathWord(p)), p);
    EXPECT_EQ(PathWord(TPath::Turning), "turning");
    EXPECT_FALSE(ParsePath("Straight"));
    EXPECT_FALSE(ParsePath(""));
}

using PathOnTheDrawingWindow = testprogram::TProgramForms;

// The drawing window multiplies row vectors from the left: the shear (x + 2y, y) takes
// A(6, 2) to (10, 2), B(2, 1) to (4, 1), C(3, 4) to (11, 4); a transposed matrix would take
// A to (6, 14).
TEST_F(PathOnTheDrawingWindow, TheProgramsMatrixMapsTheTriangleAsTheTextbookMapDoes) {
    THomPoint a2, b2, c2;
    Draw2D->TransformTriangle({6, 2, 1}, {2, 1, 1}, {3, 4, 1},
                              FrameMatrix(TMap{1, 2, 0, 1}, TPath::Straight, kMapFrames), a2, b2, c2);
    EXPECT_EQ(a2, (THomPoint{10, 2, 1}));
    EXPECT_EQ(b2, (THomPoint{4, 1, 1}));
    EXPECT_EQ(c2, (THomPoint{11, 4, 1}));
    // (x + 2y, 3x + 4y), and half way along the straight path (x + y, 1.5 x + 2.5 y).
    Draw2D->TransformTriangle({6, 2, 1}, {2, 1, 1}, {3, 4, 1}, FrameMatrix(TMap{1, 2, 3, 4}, TPath::Straight, 30), a2,
                              b2, c2);
    EXPECT_EQ(a2, (THomPoint{8, 14, 1}));
    EXPECT_EQ(c2, (THomPoint{7, 14.5, 1}));
    EXPECT_TRUE(errors.empty());
}

}  // namespace
