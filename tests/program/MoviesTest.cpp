// "Movies": the number of waits, the frame a pending tick ends at once, the picture a run
// leaves, and every button pressed in the middle of a run.
#include <QApplication>
#include <QElapsedTimer>
#include <cmath>

#include "ProgramFixture.h"
#include "support/Pixels.h"

using picture::clBlack;
using picture::clWhite;
using picture::TPenMode;
using testpixels::Pixel;
using testpixels::PixelSet;

namespace {

constexpr int kWaitsInARun = 100 + 1 + 41 + 1 + 40;

std::vector<std::uint8_t> Bytes(picture::TBitmap& b) {
    return {b.ScanLine(0), b.ScanLine(b.Height() - 1) + b.RowBytes()};
}

Pixel Corner(const THomPoint& p) { return {Draw2D->ScreenX(p.X), Draw2D->ScreenY(p.Y)}; }

// The inverse a not-xor black pen makes of a pixel.
picture::TColor Inverted(picture::TColor c) { return ~c & 0xFFFFFF; }

}  // namespace

class MoviesTest : public ProgramTest {
protected:
    // A whole run was shown: every wait made, the pen back in copy mode, no error.
    void ExpectACompleteRun(const FastTicks& ticks) {
        EXPECT_EQ(ticks.waits, kWaitsInARun);
        EXPECT_EQ(Canvas().Pen.Mode, TPenMode::pmCopy);
        EXPECT_TRUE(errors.empty());
    }
};

TEST_F(MoviesTest, ARunMakes183WaitsAndEndsInCopyMode) {
    ClickTriangle();
    FastTicks ticks;
    ClickMovies();
    ExpectACompleteRun(ticks);
}

TEST_F(MoviesTest, APendingTickEndsTheWaitAtOnceExceptInTheScaling) {
    ClickTriangle();
    FastTicks ticks;
    // Every drawing makes a tick fall due before the wait that follows it begins.
    bool pending = false;
    Canvas().SetOnChange([&](const picture::TRect&) {
        Draw2D->Image1->update();
        if (pending) return;
        pending = true;
        QMetaObject::invokeMethod(
            qApp,
            [&] {
                pending = false;
                Control_Panel->Timer1Timer(nullptr);
            },
            Qt::QueuedConnection);
    });
    ticks.Hold = [&] { return pending; };
    ClickMovies();
    // Rotation and flip frames, and the pause after the flip's closing drawing, end on the
    // pending tick. The pause after the rotation follows only row writes, which fall due
    // nothing; and each scaling frame's own dispatch takes its tick before the wait. So
    // the fixture's own ticks end only those.
    EXPECT_EQ(ticks.given, 1 + 40);
    EXPECT_EQ(ticks.waits, kWaitsInARun);
}

TEST_F(MoviesTest, ARunAfterTheTriangleLeavesTheTwoFinalTriangles) {
    ClickTriangle();
    const std::vector<std::uint8_t> scene = Bytes(Picture());
    picture::TBitmap before(500, 500, clWhite);
    std::copy(scene.begin(), scene.end(), before.ScanLine(0));
    FastTicks ticks;
    ClickMovies();

    EXPECT_EQ(Draw2D->VertexA, (THomPoint{-6, 2, 1}));
    EXPECT_EQ(Draw2D->VertexB, (THomPoint{-2, 1, 1}));
    EXPECT_EQ(Draw2D->VertexC, (THomPoint{-3, 4, 1}));
    EXPECT_EQ(Draw2D->StretchVec, (THomPoint{-1.00000000000045474735088646411895751953125, 0, 1}));
    EXPECT_EQ(Canvas().Pen.Mode, TPenMode::pmCopy);

    // The mirrored triangle at full size and the scaling's last frame, a half turn of it,
    // stand inverted over the scene's picture at their corners.
    const THomPoint finals[] = {{-6, 2, 1}, {-2, 1, 1}, {-3, 4, 1}, {6, -2, 1}, {2, -1, 1}, {3, -4, 1}};
    for (const THomPoint& p : finals) {
        const Pixel c = Corner(p);
        EXPECT_EQ(Picture().Pixel(c.first, c.second), Inverted(before.Pixel(c.first, c.second))) << p.X << ',' << p.Y;
    }
    EXPECT_EQ(Corner(Draw2D->ShownA), Corner({6, -2, 1}));

    // The scene's triangle, which the rotation took away, is gone but for a few stray pixels
    // where the row-written last frame and the canvas lines part.
    int left = 0;
    for (const THomPoint& p : {THomPoint{6, 2, 1}, THomPoint{2, 1, 1}, THomPoint{3, 4, 1}}) {
        const Pixel c = Corner(p);
        EXPECT_EQ(Picture().Pixel(c.first, c.second), clWhite) << p.X << ',' << p.Y;
    }
    for (int y = 0; y < 500; ++y)
        for (int x = 250; x < 500; ++x) left += before.Pixel(x, y) == clBlack && Picture().Pixel(x, y) == clBlack;
    EXPECT_LT(left, 20);
}

TEST_F(MoviesTest, ARunBeforeAnyTriangleWritesTheCornerPixelOnly) {
    FastTicks ticks;
    ClickMovies();
    EXPECT_EQ(ticks.waits, kWaitsInARun);
    EXPECT_EQ(testpixels::NotWhite(Picture()), (PixelSet{{0, 0}}));
    EXPECT_EQ(Picture().Pixel(0, 0), clBlack);
}

TEST_F(MoviesTest, ASecondRunEndsWithTheTriangleTurnedHalfAround) {
    ClickTriangle();
    FastTicks ticks;
    ClickMovies();
    const std::vector<std::uint8_t> afterFirst = Bytes(Picture());
    picture::TBitmap before(500, 500, clWhite);
    std::copy(afterFirst.begin(), afterFirst.end(), before.ScanLine(0));
    ClickMovies();
    EXPECT_EQ(ticks.waits, 2 * kWaitsInARun);
    for (const THomPoint& p : {THomPoint{-6, -2, 1}, THomPoint{-2, -1, 1}, THomPoint{-3, -4, 1}}) {
        const Pixel c = Corner(p);
        EXPECT_EQ(Picture().Pixel(c.first, c.second), Inverted(before.Pixel(c.first, c.second))) << p.X << ',' << p.Y;
    }
    EXPECT_EQ(Draw2D->VertexA, (THomPoint{6, 2, 1}));
}

TEST_F(MoviesTest, MoviesDuringAMoviePlaysAWholeRunInsideThenTheFirstGoesOn) {
    ClickTriangle();
    FastTicks ticks;
    int nestedDepth = 0, deepest = 0, waitsAfterNested = 0;
    bool nestedDone = false;
    ticks.OnTick = [&](int n) {
        if (nestedDone) ++waitsAfterNested;
        if (n == 50)
            Soon([&] {
                ++nestedDepth;
                deepest = std::max(deepest, nestedDepth);
                ClickMovies();
                --nestedDepth;
                nestedDone = true;
                EXPECT_EQ(Canvas().Pen.Mode, TPenMode::pmCopy);
            });
    };
    ClickMovies();
    EXPECT_EQ(deepest, 1);
    // The wait the nested run interrupted ends on the nested run's last tick: that one
    // tick ends two waits.
    EXPECT_EQ(ticks.waits, 2 * kWaitsInARun);
    EXPECT_EQ(ticks.given, 2 * kWaitsInARun - 1);
    EXPECT_EQ(waitsAfterNested, kWaitsInARun - 50 - 1);
    EXPECT_EQ(Canvas().Pen.Mode, TPenMode::pmCopy);
    EXPECT_TRUE(errors.empty());
}

TEST_F(MoviesTest, TriangleDuringAMovieRedrawsUnderTheNotXorPen) {
    ClickTriangle();
    FastTicks ticks;
    picture::TColor axisPixel = 0;
    ticks.OnTick = [&](int n) {
        if (n == 30)
            Soon([&] {
                ClickTriangle();
                axisPixel = Picture().Pixel(90, 257);  // red over red: white
            });
    };
    ClickMovies();
    EXPECT_EQ(axisPixel, clWhite);
    ExpectACompleteRun(ticks);
}

TEST_F(MoviesTest, ClosingTheDrawingWindowLetsTheRunFinishInTheVisibleWindow) {
    ClickTriangle();
    FastTicks ticks;
    ticks.OnTick = [&](int n) {
        if (n == 20) Soon([] { Draw2D->close(); });
    };
    ClickMovies();
    EXPECT_EQ(ticks.waits, kWaitsInARun);
    EXPECT_TRUE(forms::Application.Terminated());
    EXPECT_TRUE(Draw2D->Visible());
}

TEST_F(MoviesTest, TheSliderSetsThePaceFromTheNextTickOnWithoutSkippingFrames) {
    ClickTriangle();
    FastTicks ticks;
    std::vector<int> intervals;
    ticks.OnTick = [&](int n) {
        intervals.push_back(Control_Panel->Timer1->Interval());
        if (n == 50) QTest::keyClick(Control_Panel->TrackBar1, Qt::Key_Down);
    };
    ClickMovies();
    ASSERT_EQ(ticks.waits, kWaitsInARun);
    EXPECT_EQ(intervals[49], 50);  // the tick at which the slider moved still had the old pace
    EXPECT_EQ(intervals[50], 100);
    EXPECT_EQ(intervals.back(), 100);
}

TEST_F(MoviesTest, ATimerThatCannotRestartIsReportedOnceAndTheRunStillEnds) {
    ClickTriangle();
    forms::TTimer& timer = *Control_Panel->Timer1;
    bool fail = false;
    timer.SetSource([&](QObject& owner, int ms) { return fail ? 0 : owner.startTimer(ms, Qt::PreciseTimer); });
    timer.SetInterval(50);
    QTimer::singleShot(300, [&] {
        fail = true;
        Control_Panel->TrackBar1->SetPosition(2);
    });
    QElapsedTimer clock;
    clock.start();
    ClickMovies();
    EXPECT_EQ(errors, (std::vector<std::string>{"Not enough timers available"}));
    EXPECT_EQ(Canvas().Pen.Mode, TPenMode::pmCopy);
    EXPECT_EQ(Draw2D->VertexA.X, -6);
    EXPECT_LT(clock.elapsed(), 30000) << "the waits went on without a timer";  // they would never end
    // Once timers are available again, the next wait starts it anew.
    fail = false;
    EXPECT_FALSE(timer.Running());
    ClickTriangle();
    FastTicks ticks;
    timer.SetEnabled(true);
    EXPECT_TRUE(timer.TryRestart());
}

TEST_F(MoviesTest, OneRunAtTheRealPace) {
    ClickTriangle();
    int waits = 0;
    Control_Panel->Timer1->SetOnTimer([&](forms::TObject* sender) {
        if (!TickFlag) ++waits;
        Control_Panel->Timer1Timer(sender);
    });
    QElapsedTimer clock;
    clock.start();
    ClickMovies();
    EXPECT_EQ(waits, kWaitsInARun);
    // Frames come no faster than the slider's 50 ms (the first wait takes the 1 s start).
    EXPECT_GE(clock.elapsed(), 181 * 50);
    EXPECT_TRUE(errors.empty());
}

// Between runs the timer keeps its rhythm without waking the program: nothing ticks while
// nobody waits, and a run after a long rest still takes its 183 waits at the slider's pace.
TEST_F(MoviesTest, ARunAfterALongRestStillPacesAndEnds) {
    ClickTriangle();
    int ticks = 0;
    Control_Panel->Timer1->SetOnTimer([&](forms::TObject* sender) {
        ++ticks;
        Control_Panel->Timer1Timer(sender);
    });
    QElapsedTimer rest;
    rest.start();
    while (rest.elapsed() < 1600) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(ticks, 0) << "the timer woke the program with no wait pending";
    QElapsedTimer clock;
    clock.start();
    const long waitsBefore = Control_Panel->Pause.WaitsEnded();
    ClickMovies();
    EXPECT_EQ(Control_Panel->Pause.WaitsEnded() - waitsBefore, kWaitsInARun);
    EXPECT_GE(clock.elapsed(), 181 * 50);
    EXPECT_EQ(Canvas().Pen.Mode, TPenMode::pmCopy);
    EXPECT_EQ(Draw2D->VertexA.X, -6);
    EXPECT_TRUE(errors.empty());
}

using MoviesDeathTest = ProgramTest;

TEST_F(MoviesDeathTest, ExitDuringAMovieEndsAtOnceWithStatusZero) {
    EXPECT_EXIT(ExitAtWait(20), ::testing::ExitedWithCode(0), "");
}
