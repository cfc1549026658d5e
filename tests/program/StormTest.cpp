// A classroom's worth of clicking: a seeded storm of at least 10 000 user actions while
// movies play inside movies, ending with the drawing window closed. Afterwards no error
// was shown, the program ends normally, the pen is back in copy mode and memory has not
// grown. Set GEOMOVIES_STORM_SEED to replay a storm.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <malloc.h>

#include <cmath>
#include <cstdio>
#include <random>

#include "ProgramFixture.h"

#ifndef __has_feature
#define __has_feature(x) 0
#endif

namespace {

constexpr int kEvents = 10000;
constexpr int kMostMoviesClicks = 40;  // keeps the whole storm within a minute
// Only against a hang: a busy machine, or a sanitized build, takes its time.
constexpr int kTimeLimitMs = 600000;

long ResidentKilobytes() {
    // A huge window's backing store raises glibc's mmap threshold, and the allocator then
    // keeps freed heap pages for reuse; trimming first measures what the program holds.
    malloc_trim(0);
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').front().toLong();
    return -1;
}

unsigned StormSeed() {
    const QByteArray given = qgetenv("GEOMOVIES_STORM_SEED");
    return given.isEmpty() ? std::random_device{}() : given.toUInt();
}

class Storm {
public:
    explicit Storm(unsigned seed) : rng_(seed) {}

    int moviesClicks = 0, depth = 0, deepest = 0, sent = 0;

    void SendOne(int index) {
        ++sent;
        if (index == kEvents * 9 / 10) {
            Soon([] { Draw2D->close(); });
            return;
        }
        const int pick = Uniform(0, 99);
        if (pick < 2 && moviesClicks < kMostMoviesClicks) {
            ++moviesClicks;
            // From the message loop, as a click arrives, so that it nests in the wait.
            Soon([this] {
                ++depth;
                deepest = std::max(deepest, depth);
                QTest::mouseClick(Control_Panel->Button2, Qt::LeftButton);
                --depth;
            });
        } else if (pick < 17) {
            QTest::mouseClick(Control_Panel->Button1, Qt::LeftButton);
        } else if (pick < 42) {
            static constexpr Qt::Key kKeys[] = {Qt::Key_Up,       Qt::Key_Down, Qt::Key_PageUp,
                                                Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
            QTest::keyClick(Control_Panel->TrackBar1, kKeys[Uniform(0, 5)]);
        } else if (pick < 62) {
            SliderByMouse();
        } else if (pick < 82) {
            // From a single pixel to far beyond the screen, evenly on a log scale.
            Draw2D->resize(LogUniform(1, 4000), LogUniform(1, 4000));
        } else {
            QTest::mouseClick(Control_Panel->Button1, Qt::LeftButton);
            Draw2D->update();
        }
    }

private:
    int Uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    int LogUniform(int lo, int hi) {
        return static_cast<int>(
            std::lround(std::exp(std::uniform_real_distribution<double>(std::log(lo), std::log(hi))(rng_))));
    }
    void SliderByMouse() {
        forms::TTrackBar* bar = Control_Panel->TrackBar1;
        const QPoint from(bar->width() / 2, Uniform(0, bar->height() - 1));
        if (Uniform(0, 1) == 0) {
            QTest::mouseClick(bar, Qt::LeftButton, {}, from);
            return;
        }
        QTest::mousePress(bar, Qt::LeftButton, {}, from);
        QTest::mouseMove(bar, QPoint(from.x(), Uniform(-20, bar->height() + 20)));
        QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(from.x(), Uniform(0, bar->height() - 1)));
    }

    std::mt19937 rng_;
};

}  // namespace

using StormTest = ProgramTest;

TEST_F(StormTest, TenThousandActionsDuringNestedMovies) {
    const unsigned seed = StormSeed();
    std::printf("storm seed %u (replay with GEOMOVIES_STORM_SEED=%u)\n", seed, seed);
    RecordProperty("seed", std::to_string(seed));

    FastTicks ticks;
    // Warm up: every kind of drawing once, so that caches count at the start.
    QTest::mouseClick(Control_Panel->Button1, Qt::LeftButton);
    QTest::mouseClick(Control_Panel->Button2, Qt::LeftButton);
    Draw2D->resize(4000, 4000);
    QApplication::processEvents();
    Draw2D->resize(500, 500);
    QApplication::processEvents();
    const long startKb = ResidentKilobytes();

    Storm storm(seed);
    QTimer driver;
    driver.setTimerType(Qt::PreciseTimer);
    driver.setInterval(1);
    int index = 0;
    QObject::connect(&driver, &QTimer::timeout, [&] {
        if (index < kEvents) storm.SendOne(index++);
    });
    driver.start();
    QElapsedTimer clock;
    clock.start();
    while ((index < kEvents || storm.depth > 0) && clock.elapsed() < kTimeLimitMs) forms::Application.HandleMessage();
    driver.stop();

    ASSERT_EQ(index, kEvents) << "the storm was not all sent in " << kTimeLimitMs << " ms, seed " << seed;
    ASSERT_EQ(storm.depth, 0) << "runs still going after " << kTimeLimitMs << " ms, seed " << seed;
    EXPECT_TRUE(errors.empty()) << errors.front() << ", seed " << seed;
    EXPECT_EQ(Canvas().Pen.Mode, picture::TPenMode::pmCopy) << "seed " << seed;
    // Else the main loop below would wait for good.
    ASSERT_TRUE(forms::Application.Terminated()) << "seed " << seed;

    Draw2D->resize(500, 500);
    QApplication::processEvents();
    const long endKb = ResidentKilobytes();
    std::printf("storm: %d events, %d Movies clicks, deepest nesting %d, %d waits, resident memory %ld kB -> %ld kB\n",
                storm.sent, storm.moviesClicks, storm.deepest, ticks.waits, startKb, endKb);
#if !defined(__SANITIZE_ADDRESS__) && !__has_feature(address_sanitizer)
    // The address sanitizer holds freed memory in quarantine; there its leak check counts.
    EXPECT_LE(endKb - startKb, 5 * 1024) << "seed " << seed;
#endif

    // With the drawing window closed, the main loop ends at once: the program would exit 0.
    forms::Application.Run();
    EXPECT_EQ(Draw2D, nullptr);
}
