// The timer: restarts only on a new interval, never queues ticks, and reports a system
// timer it cannot get.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include "forms/Application.h"
#include "forms/Timer.h"

using forms::TTimer;

namespace {

// A real forms timer is wrapped with counters for the system timers it asks for and the ticks it
// delivers, and a switch makes the next request fail. Each test builds its own, changes the
// interval, the enabled state or the watching, lets events run for a while and compares the
// counters. Ticks arrive only while events are processed, so sleeping and running events test
// different things. Lower bounds on ticks are kept well under the number of periods, because a
// busy machine may deliver fewer.
struct CountingTimer {
    QObject owner;
    // Declared after owner, so it is destroyed while the object it was given still exists.
    TTimer timer{&owner};
    int starts = 0;
    int ticks = 0;
    bool fail = false;
    CountingTimer() {
        // Installed before the interval and the handler, so that the first start is counted too.
        // Returning 0 is how QObject::startTimer reports failure.
        timer.SetSource([this](QObject& o, int ms) {
            ++starts;
            return fail ? 0 : o.startTimer(ms, Qt::PreciseTimer);
        });
        timer.SetInterval(20);
        timer.SetOnTimer([this](forms::TObject*) { ++ticks; });
    }
};

void RunEventsFor(int ms) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

}  // namespace

TEST(Timer, StoringTheSameIntervalDoesNotRestartIt) {
    CountingTimer t;
    ASSERT_EQ(t.starts, 1);
    t.timer.SetInterval(20);
    EXPECT_EQ(t.starts, 1);
    t.timer.SetInterval(30);
    EXPECT_EQ(t.starts, 2);
    EXPECT_EQ(t.timer.Interval(), 30);
    EXPECT_TRUE(t.timer.Running());
}

TEST(Timer, AtMostOneTickIsPendingHoweverManyPeriodsPassed) {
    CountingTimer t;
    QThread::msleep(100);  // five periods without taking messages
    QCoreApplication::processEvents();
    EXPECT_EQ(t.ticks, 1);
    RunEventsFor(200);
    EXPECT_GE(t.ticks, 2);  // and it goes on ticking
}

TEST(Timer, AFailedRestartReportsNotEnoughTimersAndStopsIt) {
    CountingTimer t;
    t.fail = true;
    try {
        t.timer.SetInterval(50);
        // Reached only if SetInterval did not throw.
        FAIL() << "no error";
    } catch (const forms::TimerUnavailable& e) {
        EXPECT_STREQ(e.what(), "Not enough timers available");
    }
    EXPECT_FALSE(t.timer.Running());
    // TryRestart reports the same failure by its result instead of an exception.
    EXPECT_FALSE(t.timer.TryRestart());
    t.fail = false;
    EXPECT_TRUE(t.timer.TryRestart());
    EXPECT_TRUE(t.timer.Running());
}

TEST(Timer, ADisabledTimerDoesNotTick) {
    CountingTimer t;
    t.timer.SetEnabled(false);
    EXPECT_FALSE(t.timer.Running());
    RunEventsFor(50);
    EXPECT_EQ(t.ticks, 0);
}

TEST(Timer, AQuietTimerWakesNobodyUntilWatchedThenTakesUpItsRhythm) {
    CountingTimer t;
    t.timer.SetQuietWhenUnwatched(true);
    const int startsBefore = t.starts;
    RunEventsFor(100);  // five periods with nobody watching
    EXPECT_EQ(t.ticks, 0);
    EXPECT_EQ(t.starts, startsBefore) << "a quiet timer asked for a wake-up";
    EXPECT_TRUE(t.timer.Running());
    {
        const TTimer::TWatch watch(t.timer);
        EXPECT_EQ(t.ticks, 1) << "the tick that fell due meanwhile is handled at once";
        RunEventsFor(100);
        EXPECT_GE(t.ticks, 3);
    }
    // One more tick finds nobody watching, and then the timer is quiet.
    const int ticksWatched = t.ticks;
    RunEventsFor(100);
    EXPECT_LE(t.ticks, ticksWatched + 1);
    const int ticksQuiet = t.ticks;
    RunEventsFor(100);
    EXPECT_EQ(t.ticks, ticksQuiet);
}

TEST(Timer, AWatchDoesNotHurryATickThatIsNotDue) {
    CountingTimer t;
    // Far longer than the test takes, so no tick can be due when the watches begin.
    t.timer.SetInterval(1000);
    t.timer.SetQuietWhenUnwatched(true);
    const TTimer::TWatch watch(t.timer);
    const TTimer::TWatch nested(t.timer);
    QCoreApplication::processEvents();
    EXPECT_EQ(t.ticks, 0);
}

// A quiet timer left alone past its due time: how long until the next tick it says, at the
// interval the tick's handler will set (a run's timer takes the slider's pace at its first
// tick), and the tick after the one that fell due comes no sooner than said.
TEST(Timer, ItSaysWhenTheNextTickComesInTheRhythmItsHandlerSets) {
    struct TCase {
        int designMs;
        int handlerSetsMs;
    };
    for (const TCase c : {TCase{1000, 40}, TCase{40, 40}}) {
        SCOPED_TRACE(c.designMs);
        CountingTimer t;
        t.timer.SetInterval(c.designMs);
        t.timer.SetOnTimer([&](forms::TObject*) {
            ++t.ticks;
            t.timer.SetInterval(c.handlerSetsMs);
        });
        t.timer.SetQuietWhenUnwatched(true);
        RunEventsFor(c.designMs + 30);
        const auto said = t.timer.UntilNextTick(std::chrono::milliseconds(c.handlerSetsMs)).count();
        EXPECT_GE(said, 0);
        EXPECT_LE(said, c.handlerSetsMs);
        QElapsedTimer clock;
        clock.start();
        const TTimer::TWatch watch(t.timer);
        EXPECT_EQ(t.ticks, 1) << "the tick that fell due meanwhile is handled at once";
        while (t.ticks < 2 && clock.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        ASSERT_EQ(t.ticks, 2) << "the next tick never came";
        EXPECT_GE(clock.elapsed(), said - 1);
    }
}
