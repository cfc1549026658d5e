// The lines a map keeps, worked out exactly: a table of maps of every kind, each line checked
// against its exact value and direction worked out by hand and its rounded direction against
// the map itself; the straight path's frames keep the map's lines to the last bit while their
// eigenvalues move from 1; and a frame without the class's map is read from its doubles as
// they are, so that a rotation's rounded half turn turns every line.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "access/EigenLinesSpoken.h"
#include "yourmap/EigenLines.h"
#include "yourmap/FrameLines.h"
#include "yourmap/MapRun.h"

namespace {

using namespace additions::yourmap;
using TKind = TEigenLines::TKind;
using TRole = TEigenLine::TRole;

TSurd Q(long top, long bottom = 1) { return {TRational(top, bottom), 0, 0}; }
// r + s √q
TSurd Root(TRational r, TRational q, int s) { return {std::move(r), std::move(q), s}; }

struct TExpectedLine {
    TRole role;
    TSurd value;
    bool upright;
    TSurd slope;  // unused where upright
};

const TSurd kNone = Q(0);

TMovieFrame MapFrame(const TMap& m, TPath path, int k) {
    return {TMovie::Map,
            k,
            double(k) / kMapFrames,
            FrameMatrix(m, path, k),
            {},
            nullptr,
            std::make_shared<const TMapRun>(TMapRun{m, path})};
}

TEST(EigenLines, OfEveryKindOfMapExactlyWithTheirDirections) {
    const struct {
        const char* map;
        TKind kind;
        std::vector<TExpectedLine> lines;
        const char* spoken;
    } cases[] = {
        {"2,0,0,3",
         TKind::Lines,
         {{TRole::Kept, Q(2), false, Q(0)}, {TRole::Kept, Q(3), true, kNone}},
         "Two eigen lines, eigenvalues 2 and 3."},
        {"2,1,1,2",
         TKind::Lines,
         {{TRole::Kept, Q(1), false, Q(-1)}, {TRole::Kept, Q(3), false, Q(1)}},
         "Two eigen lines, eigenvalues 1 and 3."},
        // (x, y) -> (x + y, x): the golden ratio's lines, y = ((−1 ± √5) / 2) x.
        {"1,1,1,0",
         TKind::Lines,
         {{TRole::Kept, Root(TRational(1, 2), TRational(5, 4), -1), false, Root(TRational(-1, 2), TRational(5, 4), -1)},
          {TRole::Kept, Root(TRational(1, 2), TRational(5, 4), 1), false, Root(TRational(-1, 2), TRational(5, 4), 1)}},
         "Two eigen lines, eigenvalues \u22120.62 and 1.62."},
        // b negative turns the root's sign in the slope: (λ − 1) / (−2) with λ = 1 ± √6.
        {"1,-2,-3,1",
         TKind::Lines,
         {{TRole::Kept, Root(1, 6, -1), false, Root(0, TRational(6, 4), 1)},
          {TRole::Kept, Root(1, 6, 1), false, Root(0, TRational(6, 4), -1)}},
         "Two eigen lines, eigenvalues \u22121.45 and 3.45."},
        {"2,1,0,2", TKind::Lines, {{TRole::Kept, Q(2), false, Q(0)}}, "One eigen line, eigenvalue 2."},
        {"1,0,3,1", TKind::Lines, {{TRole::Kept, Q(1), true, kNone}}, "One eigen line, eigenvalue 1."},
        {"1,2,2,4",
         TKind::Lines,
         {{TRole::Kernel, Q(0), false, Q(-1, 2)}, {TRole::Image, Q(5), false, Q(2)}},
         "The kernel, which goes to 0, and the image, eigenvalue 5."},
        {"-3,0,0,0",
         TKind::Lines,
         {{TRole::Image, Q(-3), false, Q(0)}, {TRole::Kernel, Q(0), true, kNone}},
         "The kernel, which goes to 0, and the image, eigenvalue \u22123."},
        {"0,1,0,0",
         TKind::Lines,
         {{TRole::KernelAndImage, Q(0), false, Q(0)}},
         "One eigen line, which is both the kernel and the image: it goes to 0."},
        {"0,0,1,0",
         TKind::Lines,
         {{TRole::KernelAndImage, Q(0), true, kNone}},
         "One eigen line, which is both the kernel and the image: it goes to 0."},
        {"1,0,0,1", TKind::EveryLineStays, {}, "Every line stays."},
        {"-1/2,0,0,-1/2", TKind::EveryLineStays, {}, "Every line stays."},
        {"0,0,0,0", TKind::EveryLineToZero, {}, "Every line goes to 0."},
        {"0,-1,1,0", TKind::EveryLineTurned, {}, "Every line is turned."},
        {"1,-1,1,1", TKind::EveryLineTurned, {}, "Every line is turned."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.map);
        const TMap m = *ParseMap(c.map);
        const TEigenLines lines = EigenLinesOf(m);
        EXPECT_EQ(lines.kind, c.kind);
        EXPECT_EQ(additions::access::EigenLinesSpoken(lines), c.spoken);
        ASSERT_EQ(lines.lines.size(), c.lines.size());
        for (std::size_t i = 0; i < c.lines.size(); ++i) {
            const TEigenLine& line = lines.lines[i];
            const TExpectedLine& want = c.lines[i];
            EXPECT_EQ(line.role, want.role) << i;
            EXPECT_EQ(line.value, want.value) << i;
            EXPECT_EQ(line.upright, want.upright) << i;
            if (!want.upright) EXPECT_EQ(line.slope, want.slope) << i;
            // The rounded direction, its larger part ±1, is the map's: M v = λ v.
            EXPECT_EQ(std::max(std::abs(line.x), std::abs(line.y)), 1.0) << i;
            const double a = m.a.ToDouble(), b = m.b.ToDouble(), cc = m.c.ToDouble(), d = m.d.ToDouble();
            const double lambda = line.value.ToDouble();
            EXPECT_NEAR(a * line.x + b * line.y, lambda * line.x, 1e-14) << i;
            EXPECT_NEAR(cc * line.x + d * line.y, lambda * line.y, 1e-14) << i;
        }
    }
}

// Every frame of the straight path, (1 − t) I + t M, keeps M's lines: the same doubles to draw
// at every frame, and each value 1 − t + t λ.
TEST(EigenLines, TheStraightPathKeepsTheMapsLinesAtEveryFrame) {
    for (const char* text : {"1,1,1,0", "2,1,1,2", "1,2,2,4", "2,1,0,2", "1/3,1/5,5/9,1/3"}) {
        SCOPED_TRACE(text);
        const TMap m = *ParseMap(text);
        const TEigenLines end = EigenLinesOf(m);
        for (int k = 1; k <= kMapFrames; ++k) {
            const TEigenLines at = FrameEigenLines(MapFrame(m, TPath::Straight, k));
            const TRational t(k, kMapFrames);
            ASSERT_EQ(at.lines.size(), end.lines.size()) << k;
            for (std::size_t i = 0; i < end.lines.size(); ++i) {
                const TEigenLine &now = at.lines[i], &last = end.lines[i];
                EXPECT_EQ(now.x, last.x) << k;
                EXPECT_EQ(now.y, last.y) << k;
                const TSurd& v = last.value;
                EXPECT_EQ(now.value, (TSurd{1 - t + t * v.r, t * t * v.q, v.s})) << k;
            }
        }
    }
}

// Where the frame's map is not exact, its doubles are taken as they are: the rotation's
// rounded half turn, whose sine is not 0, turns every line; the turning path's last frame is
// the map itself, exactly, although its doubles are rounded.
TEST(EigenLines, AFramesDoublesAreTakenAsTheyAre) {
    constexpr double pi = std::numbers::pi;
    TMovieFrame halfTurn{TMovie::Rotation, 1, pi, {}, {}};
    halfTurn.matrix.m = {std::cos(pi), std::sin(pi), 0, -std::sin(pi), std::cos(pi), 0, 0, 0, 1};
    EXPECT_EQ(FrameEigenLines(halfTurn).kind, TKind::EveryLineTurned);
    halfTurn.matrix.m = {-1, 0, 0, 0, -1, 0, 0, 0, 1};
    EXPECT_EQ(FrameEigenLines(halfTurn).kind, TKind::EveryLineStays);

    // 1/3, 1/5 and 5/9 are not doubles: rounded, the map would not be singular.
    const TMap singular = *ParseMap("1/3,1/5,5/9,1/3");
    const TMovieFrame last = MapFrame(singular, TPath::Turning, kMapFrames);
    EXPECT_EQ(FrameEigenLines(last).lines.front().role, TRole::Kernel);
    TMovieFrame rounded = last;
    rounded.mapRun = nullptr;
    EXPECT_EQ(FrameEigenLines(rounded).lines.front().role, TRole::Kept);
}

}  // namespace
