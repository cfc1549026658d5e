// One "Movies" run at "max" of the real executable on an X server, from the click to the
// last frame: the program's share of one core, the X server's share over the same time,
// the program's share with its repainting switched off, the floor, its share when it paints
// through Qt's backing store as on other platforms, its share with the "Numbers" window
// shown, its share with all four views over the picture and with all five, the eigen lines
// too; then one run of the class's
// map ("Your Map", 60 waits) and one of five maps in a row (300 waits). Goals: the program under 0.7 %, with "Numbers" or with the views
// at most 1.0 %, with all five at most 0.7 %, the map's run as the movies'. It prints figures and fails on no machine speed.
#include <QCoreApplication>
#include <QProcess>
#include <QThread>
#include <cstdio>

#include "ProcessCpu.h"
#include "Xdotool.h"
#include "support/XvfbServer.h"

namespace {

// 183 waits of 50 ms, the first one ending at the next tick of a timer already at pace.
constexpr int kRunMs = 183 * 50;
constexpr double kGoalPercent = 0.7;
constexpr double kGoalWithMorePercent = 1.0;

struct Shares {
    double program, server;
};

// The map's run: the windows opened paused at its first frame, which P plays on from.
constexpr int kMapRunMs = 59 * 50;
// Five maps in a row, opened the same way: 300 frames.
constexpr int kChainRunMs = 299 * 50;
const QStringList kChainOfFive{"--map", "1,2,0,1",  "--map", "0,-1,1,0", "--map", "2,0,0,1/2",
                               "--map", "1,0,0,-1", "--map", "1,1,1,0",  "--at",  "map:1"};

enum class Kind { Shown, NoRepaint, ThroughQt, WithNumbers, WithViews, WithFiveViews, YourMap, ChainOfFive };

Shares OneRun(const XvfbServer& server, Kind kind) {
    const bool repaint = kind != Kind::NoRepaint;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", server.Display());
    env.insert("QT_QPA_PLATFORM", "xcb");
    if (!repaint) env.insert("GEOMOVIES_BENCH_NO_REPAINT", "1");
    if (kind == Kind::ThroughQt) env.insert("GEOMOVIES_BENCH_QT_REPAINT", "1");
    QProcess program;
    program.setProcessEnvironment(env);
    const bool map = kind == Kind::YourMap || kind == Kind::ChainOfFive;
    const QStringList arguments = kind == Kind::ChainOfFive ? kChainOfFive
                                  : map                     ? QStringList{"--map", "1,2,0,1", "--at", "map:1"}
                                                            : QStringList{};
    program.start(GEOMOVIES_EXE, arguments);
    program.waitForStarted();
    for (int i = 0; i < 200 && !WindowShows(map ? "^Movies \\(paused\\)$" : "^Movies$"); ++i) QThread::msleep(50);
    QThread::msleep(1500);  // past the start and the first tick: the timer runs at "max"
    if (!map) Click(realdisplay::kTriangleButton);
    if (kind == Kind::WithNumbers) Xdotool({"key", "m"});  // the control panel is active
    if (kind == Kind::WithViews) Xdotool({"key", "1", "2", "3", "4"});
    if (kind == Kind::WithFiveViews) Xdotool({"key", "1", "2", "3", "4", "e"});
    QThread::msleep(300);
    const double programBefore = ProcessCpuSeconds(program.processId());
    const double serverBefore = ProcessCpuSeconds(server.Pid());
    if (map) Xdotool({"search", "--name", "^Movies \\(paused\\)$", "windowfocus", "--sync", "key", "p"});
    else Click(realdisplay::kMoviesButton);
    const int runMs = kind == Kind::ChainOfFive ? kChainRunMs : map ? kMapRunMs : kRunMs;
    QThread::msleep(runMs);
    const double seconds = runMs / 1000.0;
    const Shares shares{100 * (ProcessCpuSeconds(program.processId()) - programBefore) / seconds,
                        100 * (ProcessCpuSeconds(server.Pid()) - serverBefore) / seconds};
    program.kill();
    program.waitForFinished();
    return shares;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Wide enough for the "Numbers" window beside the other two.
    XvfbServer server(1700, XvfbServer::kHeight);
    if (server.Display().isEmpty()) {
        std::fprintf(stderr, "bench_repaint: no X server\n");
        return 1;
    }
    qputenv("DISPLAY", server.Display().toLocal8Bit());
    const Shares shown = OneRun(server, Kind::Shown);
    const Shares floor = OneRun(server, Kind::NoRepaint);
    const Shares throughQt = OneRun(server, Kind::ThroughQt);
    const Shares numbers = OneRun(server, Kind::WithNumbers);
    const Shares views = OneRun(server, Kind::WithViews);
    const Shares fiveViews = OneRun(server, Kind::WithFiveViews);
    const Shares map = OneRun(server, Kind::YourMap);
    const Shares chain = OneRun(server, Kind::ChainOfFive);
    std::printf("one \"Movies\" run at \"max\", %.2f s, share of one core:\n", kRunMs / 1000.0);
    std::printf("  program          %.2f %%   (goal < %.1f %%)\n", shown.program, kGoalPercent);
    std::printf("  X server         %.2f %%\n", shown.server);
    std::printf("  program, no repaint (the floor)  %.2f %%   X server %.2f %%\n", floor.program, floor.server);
    std::printf("  program painting through Qt's backing store  %.2f %%   X server %.2f %%\n", throughQt.program,
                throughQt.server);
    std::printf("  program with the \"Numbers\" window shown  %.2f %%   X server %.2f %%   (goal <= %.1f %%)\n",
                numbers.program, numbers.server, kGoalWithMorePercent);
    std::printf("  program with all four views shown  %.2f %%   X server %.2f %%   (goal <= %.1f %%)\n", views.program,
                views.server, kGoalWithMorePercent);
    std::printf("  program with all five views shown  %.2f %%   X server %.2f %%   (goal <= %.1f %%)\n",
                fiveViews.program, fiveViews.server, kGoalPercent);
    std::printf(
        "one \"Your Map\" run of the shear 1,2,0,1 at \"max\", %.2f s: program %.2f %%   X server %.2f %%   "
        "(goal < %.1f %%)\n",
        kMapRunMs / 1000.0, map.program, map.server, kGoalPercent);
    std::printf(
        "one run of five maps in a row at \"max\", %.2f s: program %.2f %%   X server %.2f %%   (goal <= %.1f %%)\n",
        kChainRunMs / 1000.0, chain.program, chain.server, kGoalPercent);
    return 0;
}
