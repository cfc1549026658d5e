// The real executable on an X server: its share of one core and its wake-ups over 5 s while
// idle with no movie, and its share over 5 s with a movie paused. Goals: idle at most one
// wake-up a second and 0.05 % of a core; paused no more than idle plus 0.1 percentage
// points. It prints figures and fails on no machine speed.
#include <QCoreApplication>
#include <QProcess>
#include <QThread>
#include <cstdio>
#include <memory>

#include "ProcessCpu.h"
#include "ShortForm.h"
#include "Xdotool.h"
#include "support/XvfbServer.h"

namespace {

constexpr int kMeasureMs = 5000;
constexpr double kGoalPoints = 0.1;
constexpr double kIdleGoalPercent = 0.05;
constexpr double kIdleGoalWakeups = 1.0;

struct Rest {
    double sharePercent, wakeupsPerSecond;
};

Rest Measure(qint64 pid, int measureMs) {
    const double before = ProcessCpuSeconds(pid);
    const long switchesBefore = ProcessVoluntarySwitches(pid);
    QThread::msleep(measureMs);
    const double seconds = measureMs / 1000.0;
    return {100.0 * (ProcessCpuSeconds(pid) - before) / seconds,
            (ProcessVoluntarySwitches(pid) - switchesBefore) / seconds};
}

}  // namespace

int main(int argc, char** argv) {
    const int measureMs = ShortForm(argc, argv) ? 500 : kMeasureMs;
    QCoreApplication app(argc, argv);
    XvfbServer server;
    if (server.Display().isEmpty()) {
        std::fprintf(stderr, "bench_pause: no X server\n");
        return 1;
    }
    qputenv("DISPLAY", server.Display().toLocal8Bit());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "xcb");
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(GEOMOVIES_EXE, {});
    program.waitForStarted();
    for (int i = 0; i < 200 && !WindowShows("^Movies$"); ++i) QThread::msleep(50);
    QThread::msleep(1500);  // past the start and the first tick

    const Rest idle = Measure(program.processId(), measureMs);
    Click(realdisplay::kTriangleButton);
    Click(realdisplay::kMoviesButton);
    QThread::msleep(1500);
    Xdotool({"key", "p"});  // the control panel is the active window
    for (int i = 0; i < 100 && !WindowShows("^Movies \\(paused\\)$"); ++i) QThread::msleep(20);
    if (!WindowShows("^Movies \\(paused\\)$")) {
        std::fprintf(stderr, "bench_pause: the movie did not pause\n");
        return 1;
    }
    QThread::msleep(200);
    const double paused = Measure(program.processId(), measureMs).sharePercent;
    std::printf(
        "idle with no movie, over %.1f s: %.3f %% of one core (goal <= %.2f %%), %.1f wake-ups a second "
        "(goal <= %.0f)\n",
        measureMs / 1000.0, idle.sharePercent, kIdleGoalPercent, idle.wakeupsPerSecond, kIdleGoalWakeups);
    std::printf("paused: %.3f %% of one core (goal: paused <= idle + %.1f points; difference %+.3f)\n", paused,
                kGoalPoints, paused - idle.sharePercent);
    program.kill();
    program.waitForFinished();
    return 0;
}
