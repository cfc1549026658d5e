// Pausing and stepping the movies: which ticks end a wait, the keys and menu entries, the
// caption, and every other control while paused.
#include <QMenu>
#include <map>

#include "apps/desktop/DesktopAdditions.h"
#include "menu/qt/DrawingMenu.h"
#include "pause/qt/PauseActions.h"
#include "program/ProgramFixture.h"

namespace {

// Feeds the movies numbered ticks and checks which of them end a wait while the run is paused,
// stepped or resumed. Ticks given and waits ended are counted apart: a held tick adds to the first
// alone, so a paused run needs more ticks but ends the same 183 waits and leaves the same picture.
// The pause belongs to Control_Panel, and keys, menu entries and nested runs share it. Tests act
// from OnTick, before that tick is handled, or through Soon, from the message loop. Where a test
// runs the movies several times, the windows are made anew in between.
constexpr long kWaitsInARun = 100 + 1 + 41 + 1 + 40;

// Pause and Resume both become Toggle(), so the names merely show which way it goes. A pattern has
// to alternate them, beginning with Pause.
enum class Act { Pause, Step, Resume };

// Copies the block from the start of the first row to the end of the last, so the rows must lie
// one after another in memory and there must be at least one. The copy stays valid when the bitmap
// goes.
std::vector<std::uint8_t> Bytes(picture::TBitmap& b) {
    return {b.ScanLine(0), b.ScanLine(b.Height() - 1) + b.RowBytes()};
}

}  // namespace

class PauseTest : public ProgramTest {
protected:
    additions::menu::TDrawingMenu* menu = nullptr;
    void SetUp() override {
        ProgramTest::SetUp();
        menu = &(new TDesktopAdditions(*Draw2D, *Control_Panel))->Menu();
    }
    // Looked up through Control_Panel at each call, so it still fits after the windows have been
    // made anew.
    TMoviePause& Pause() { return Control_Panel->Pause; }
    long WaitsEnded() const { return Control_Panel->Pause.WaitsEnded(); }
    static void Key(QWidget* window, Qt::Key key) { QTest::keyClick(window, key); }
    static void Activate(QWidget* window) {
        window->activateWindow();
        // A failed ASSERT leaves this helper alone; the calling test goes on.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }
    // The picture a run leaves when nothing holds it.
    std::vector<std::uint8_t> UndisturbedFinalPicture() {
        ClickTriangle();
        {
            FastTicks ticks;
            ClickMovies();
        }
        // Copied before FreeForms, which takes the picture's window away.
        std::vector<std::uint8_t> bytes = Bytes(Picture());
        forms::Application.FreeForms();
        TickFlag = false;
        forms::Application.CreateForm(Control_Panel);
        menu = &(new TDesktopAdditions(*Draw2D, *Control_Panel))->Menu();
        return bytes;
    }
};

TEST_F(PauseTest, PausedTicksEndNoWaitAStepEndsExactlyOneAndResumingFinishesTheRun) {
    // Pause, step and resume at frames of the rotation, the flip and the scaling; each act
    // comes with the tick of that number, before the tick is handled.
    const std::vector<std::map<int, Act>> patterns = {
        {{10, Act::Pause}, {30, Act::Resume}},
        {{1, Act::Pause}, {5, Act::Step}, {6, Act::Step}, {12, Act::Resume}},
        {{101, Act::Pause}, {102, Act::Resume}},
        {{120, Act::Pause}, {125, Act::Step}, {131, Act::Step}, {140, Act::Step}, {150, Act::Resume}},
        {{160, Act::Pause}, {170, Act::Step}, {171, Act::Resume}, {175, Act::Pause}, {190, Act::Resume}},
    };
    const std::vector<std::uint8_t> undisturbed = UndisturbedFinalPicture();
    for (const auto& pattern : patterns) {
        SCOPED_TRACE(pattern.begin()->first);
        ClickTriangle();
        FastTicks ticks;
        const long before = WaitsEnded();
        long endedAtLastTick = before;
        bool lastTickShouldEnd = false;
        int held = 0;
        // Runs before tick n is handled, so the counter shows what tick n - 1 did. At the first
        // tick nothing has ended yet, hence the false that lastTickShouldEnd starts with.
        ticks.OnTick = [&](int n) {
            // What the tick before this one did.
            EXPECT_EQ(WaitsEnded() - endedAtLastTick, lastTickShouldEnd ? 1 : 0) << "tick " << n - 1;
            endedAtLastTick = WaitsEnded();
            bool step = false;
            if (const auto act = pattern.find(n); act != pattern.end()) {
                if (act->second == Act::Step) {
                    Pause().Step();
                    step = true;
                } else {
                    Pause().Toggle();
                }
            }
            // A step leaves the run paused, so Paused() alone would not tell that this tick ends a
            // wait.
            lastTickShouldEnd = !Pause().Paused() || step;
            held += !lastTickShouldEnd;
        };
        ClickMovies();
        // No later tick looks at the last one, so it is checked here.
        EXPECT_EQ(WaitsEnded() - endedAtLastTick, 1) << "the last tick";
        EXPECT_EQ(WaitsEnded() - before, kWaitsInARun);
        // In the first pattern ticks 10 to 29 are held, 20 in all, and tick 30 already ends a
        // wait: 183 + 20 = 203 ticks given.
        EXPECT_EQ(ticks.given, kWaitsInARun + held);
        EXPECT_EQ(ticks.waits, kWaitsInARun);
        EXPECT_EQ(Bytes(Picture()), undisturbed);
        EXPECT_FALSE(Pause().Paused());
        EXPECT_EQ(Draw2D->Caption(), "Movies");
        EXPECT_TRUE(errors.empty());
        forms::Application.FreeForms();
        TickFlag = false;
        forms::Application.CreateForm(Control_Panel);
        menu = &(new TDesktopAdditions(*Draw2D, *Control_Panel))->Menu();
    }
}

TEST_F(PauseTest, KeysAndEntriesPauseStepAndResumeOnlyWhileAMoviePlays) {
    QAction& pause = menu->Pause().PauseOrResume();
    QAction& next = menu->Pause().NextFrame();
    EXPECT_FALSE(pause.isEnabled());
    EXPECT_FALSE(next.isEnabled());
    Activate(Draw2D);
    Key(Draw2D, Qt::Key_Space);
    Key(Draw2D, Qt::Key_P);
    EXPECT_FALSE(Pause().Paused()) << "no movie plays";
    EXPECT_EQ(Draw2D->Caption(), "Movies");

    ClickTriangle();
    FastTicks ticks;
    std::vector<std::string> seen;
    const auto see = [&] {
        seen.push_back(Draw2D->Caption() + " / " + pause.text().toStdString() + (pause.isEnabled() ? "" : " (off)"));
    };
    // Each press comes from the message loop, as a user's does; ten ticks later the waits
    // it let end are counted.
    long endedBefore = 0;
    std::vector<long> steps;
    const auto press = [&](QWidget* window, Qt::Key key) {
        // The window and key are captured by value because press returns before this runs. The
        // locals captured by reference live until ClickMovies is over.
        Soon([&, window, key] {
            Activate(window);
            // Taken after the window is active and just before the key, so that waits ended
            // earlier are not counted.
            endedBefore = WaitsEnded();
            Key(window, key);
            see();
        });
    };
    const auto count = [&] { steps.push_back(WaitsEnded() - endedBefore); };
    ticks.OnTick = [&](int n) {
        switch (n) {
        case 10: press(Draw2D, Qt::Key_Space); break;
        case 20:
            count();
            press(Draw2D, Qt::Key_Right);
            break;
        case 30:
            count();
            press(Draw2D, Qt::Key_N);
            break;
        case 40:
            count();
            press(Draw2D, Qt::Key_P);
            break;
        // No count here: the movie has been running since the press at tick 40, so the number
        // would tell nothing about a key.
        case 50: press(Control_Panel, Qt::Key_P); break;
        case 60:
            count();
            press(Control_Panel, Qt::Key_N);
            break;
        case 70:
            count();
            // The entry is triggered directly, not through press, so the starting count is taken
            // by hand.
            endedBefore = WaitsEnded();
            next.trigger();
            break;
        case 80:
            count();
            pause.trigger();
            see();
            break;
        }
    };
    ClickMovies();
    see();
    EXPECT_EQ(seen, (std::vector<std::string>{"Movies (paused) / Resume", "Movies (paused) / Resume",
                                              "Movies (paused) / Resume", "Movies / Pause", "Movies (paused) / Resume",
                                              "Movies (paused) / Resume", "Movies / Pause", "Movies / Pause (off)"}));
    // Held, then one wait for each step.
    EXPECT_EQ(steps, (std::vector<long>{0, 1, 1, 0, 1, 1}));
    EXPECT_EQ(WaitsEnded(), kWaitsInARun);
}

TEST_F(PauseTest, WhilePausedTriangleTheSliderAndANestedRunWorkAndThePauseHoldsForEveryRun) {
    ClickTriangle();
    FastTicks ticks;
    // Stays -1 if the timer below never fires, which the expected 0 then reveals.
    long endedInNested = -1;
    picture::TColor axisPixel = 0;
    int interval = 0;
    ticks.OnTick = [&](int n) {
        if (n == 20) Pause().Toggle();
        if (n == 25)
            Soon([&] {
                // Draws the same triangle over the first one, so the white pixel proves that the
                // button worked during the pause.
                ClickTriangle();
                axisPixel = Picture().Pixel(90, 257);  // red over red under the not-xor pen: white
                QTest::keyClick(Control_Panel->TrackBar1, Qt::Key_Down);
            });
        // Read five ticks after the key press was posted, so the message loop has had time to
        // handle it. One step down takes the slider from 50 to 100 ms.
        if (n == 30) interval = Control_Panel->Timer1->Interval();
        if (n == 35)
            Soon([&] {
                const long before = WaitsEnded();
                // Set before ClickMovies, which returns when the nested run is over. The timer
                // fires inside that run and lifts the pause for both, without which neither would
                // end.
                QTimer::singleShot(100, [&, before] {
                    endedInNested = WaitsEnded() - before;  // the nested run is held at its first wait
                    Pause().Toggle();
                });
                ClickMovies();
            });
    };
    ClickMovies();
    EXPECT_EQ(axisPixel, picture::clWhite);
    EXPECT_EQ(interval, 100);
    EXPECT_EQ(endedInNested, 0);
    // The nested run's last tick also ends the wait it interrupted.
    EXPECT_EQ(WaitsEnded(), 2 * kWaitsInARun);
    // Triangle and a whole run were drawn in the middle of another, and still the pen must end in
    // its copy mode.
    EXPECT_EQ(Canvas().Pen.Mode, picture::TPenMode::pmCopy);
    EXPECT_TRUE(errors.empty());
}

TEST_F(PauseTest, ClosingTheDrawingWindowWhilePausedLetsTheRunFinish) {
    ClickTriangle();
    FastTicks ticks;
    ticks.OnTick = [&](int n) {
        if (n == 20) Pause().Toggle();
        if (n == 30) Soon([] { Draw2D->close(); });
    };
    ClickMovies();
    // Nothing in the test resumes the run, so closing the window must itself have lifted the pause
    // for all 183 waits to end.
    EXPECT_EQ(WaitsEnded(), kWaitsInARun);
    EXPECT_TRUE(forms::Application.Terminated());
    EXPECT_FALSE(Pause().Paused());
    EXPECT_EQ(Draw2D->Caption(), "Movies");
}

using PauseDeathTest = PauseTest;

TEST_F(PauseDeathTest, ExitWhilePausedEndsAtOnceWithStatusZero) {
    // The statement runs in a child process, so the exit does not end the tests. The pause starts
    // at tick 20 and the exit comes at 30, while the run is held.
    EXPECT_EXIT(ExitAtWait(30,
                           [this](int n) {
                               if (n == 20) Pause().Toggle();
                           }),
                ::testing::ExitedWithCode(0), "");
}
