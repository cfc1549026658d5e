// Two minutes of random clicks, slider drags and window resizes on the real executable,
// then "Exit": it must still be running before the click and end with status 0 after it.
// GEOMOVIES_DISPLAY_STORM_SECONDS sets the length, GEOMOVIES_STORM_SEED replays a storm.
#include <cstdio>
#include <random>

#include "RealProgram.h"

using namespace realdisplay;

namespace {

constexpr int kMostMoviesClicks = 25;
constexpr int kSliderLeft = kPanelLeft + 112, kSliderTop = kPanelTop + 20, kSliderWidth = 45, kSliderHeight = 111;

int EnvInt(const char* name, int fallback) {
    const QByteArray value = qgetenv(name);
    return value.isEmpty() ? fallback : value.toInt();
}

}  // namespace

using DisplayStorm = RealProgram;

TEST_F(DisplayStorm, RandomClicksDragsAndResizesThenExit) {
    const unsigned seed =
        static_cast<unsigned>(EnvInt("GEOMOVIES_STORM_SEED", static_cast<int>(std::random_device{}())));
    const int seconds = EnvInt("GEOMOVIES_DISPLAY_STORM_SECONDS", 120);
    std::printf("display storm seed %u for %d s (replay with GEOMOVIES_STORM_SEED=%u)\n", seed, seconds, seed);
    std::mt19937 rng(seed);
    const auto uniform = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };

    Start();
    QElapsedTimer clock;
    clock.start();
    int actions = 0, moviesClicks = 0;
    while (clock.elapsed() < seconds * 1000) {
        const int pick = uniform(0, 99);
        QStringList command;
        if (pick < 3 && moviesClicks < kMostMoviesClicks) {
            ++moviesClicks;
            command = {"mousemove", QString::number(kMoviesButton.x), QString::number(kMoviesButton.y), "click", "1"};
        } else if (pick < 30) {
            command = {"mousemove", QString::number(kTriangleButton.x), QString::number(kTriangleButton.y), "click",
                       "1"};
        } else if (pick < 55) {
            const int x = kSliderLeft + kSliderWidth / 3;
            command = {"mousemove",
                       QString::number(x),
                       QString::number(kSliderTop + uniform(0, kSliderHeight)),
                       "mousedown",
                       "1",
                       "mousemove",
                       QString::number(x),
                       QString::number(kSliderTop + uniform(-30, kSliderHeight + 30)),
                       "mouseup",
                       "1"};
        } else if (pick < 70) {
            command = {"key", uniform(0, 1) ? "Down" : "Up"};
        } else if (pick < 90) {
            command = {"search",
                       "--name",
                       "^Movies$",
                       "windowsize",
                       QString::number(uniform(1, 1400)),
                       QString::number(uniform(1, 1000))};
        } else {
            // Anywhere on either window, the drawing included, but never on "Exit": that is
            // the storm's last click.
            int x, y;
            do {
                x = uniform(kPanelLeft, kImageLeft + 500);
                y = uniform(kPanelTop, kImageTop + 500);
            } while (kExitButton.Contains(x, y));
            command = {"mousemove", QString::number(x), QString::number(y), "click", "1"};
        }
        Run("xdotool", command);
        ++actions;
        // The state follows the process only when asked to look; a zero wait looks without waiting.
        ASSERT_FALSE(program.waitForFinished(0)) << "the program ended during the storm, seed " << seed;
    }
    std::printf("display storm: %d actions, %d Movies clicks\n", actions, moviesClicks);
    Click(kExitButton);
    EXPECT_EQ(ExitStatus(), 0) << "seed " << seed;
    EXPECT_EQ(program.state(), QProcess::NotRunning);
}
