// One "Movies" run at "max" of the real executable on an X server, from the click to the
// last frame: the program's share of one core, the X server's share over the same time,
// the program's share with its repainting switched off, the floor, its share when it paints
// through Qt's backing store as on other platforms, its share with the "Numbers" window
// shown, its share with all four views over the picture and with all five, the eigen lines
// too, three runs of each; then one run of the class's map ("Your Map", 60 waits) and one of
// five maps in a row (300 waits). Goals: the program under 0.7 %, with "Numbers" at most
// 1.0 % in every run, with the views (four or five) at most 0.7 % in every run, the maps'
// runs as the movies'. Each share is also printed as a ratio to its goal. It prints figures
// and fails on no machine speed.
#include <QCoreApplication>
#include <QProcess>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "ProcessCpu.h"
#include "ShortForm.h"
#include "Xdotool.h"
#include "support/XvfbServer.h"

namespace {

// 183 waits of 50 ms, the first one ending at the next tick of a timer already at pace.
constexpr int kRunMs = 183 * 50;
constexpr double kGoalPercent = 0.7;  // a run, with the views or of the class's map
constexpr double kGoalWithNumbersPercent = 1.0;
// "Numbers" and the views are measured this many times each, alternating.
constexpr int kTurns = 3;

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

// The share over runMs from the click, or over the whole run where runMs is 0.
Shares OneRun(const XvfbServer& server, Kind kind, int shortMs) {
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
    const int runMs = shortMs > 0 ? shortMs : kind == Kind::ChainOfFive ? kChainRunMs : map ? kMapRunMs : kRunMs;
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
    // The short form measures a second of each run, once: a check that the benchmark works.
    const bool brief = ShortForm(argc, argv);
    const int shortMs = brief ? 1000 : 0;
    const int turns = brief ? 1 : kTurns;
    const auto run = [&](Kind kind) { return OneRun(server, kind, shortMs); };
    const Shares shown = run(Kind::Shown);
    const Shares floor = run(Kind::NoRepaint);
    const Shares throughQt = run(Kind::ThroughQt);
    // "Numbers" and the views in turns, each against its goal in every turn.
    std::vector<Shares> numbers, views, fiveViews;
    for (int i = 0; i < turns; ++i) {
        numbers.push_back(run(Kind::WithNumbers));
        views.push_back(run(Kind::WithViews));
        fiveViews.push_back(run(Kind::WithFiveViews));
    }
    const Shares map = run(Kind::YourMap);
    const Shares chain = run(Kind::ChainOfFive);
    std::printf("one \"Movies\" run at \"max\", %.2f s, share of one core:\n", (brief ? shortMs : kRunMs) / 1000.0);
    std::printf("  program          %.2f %%   (goal < %.1f %%: %.2f x)\n", shown.program, kGoalPercent,
                shown.program / kGoalPercent);
    std::printf("  X server         %.2f %%\n", shown.server);
    std::printf("  program, no repaint (the floor)  %.2f %%   X server %.2f %%\n", floor.program, floor.server);
    std::printf("  program painting through Qt's backing store  %.2f %%   X server %.2f %%\n", throughQt.program,
                throughQt.server);
    const auto turnsOf = [](const char* what, const std::vector<Shares>& shares, double goal) {
        int met = 0;
        std::printf("  program with %s:", what);
        for (const Shares& s : shares) {
            std::printf(" %.2f %% (X server %.2f %%)", s.program, s.server);
            met += s.program <= goal;
        }
        double worst = 0;
        for (const Shares& s : shares) worst = std::max(worst, s.program);
        std::printf("; worst %.2f x the goal of %.1f %%, met in %d of %zu runs\n", worst / goal, goal, met,
                    shares.size());
    };
    turnsOf("the \"Numbers\" window shown", numbers, kGoalWithNumbersPercent);
    turnsOf("all four views shown", views, kGoalPercent);
    turnsOf("all five views shown", fiveViews, kGoalPercent);
    std::printf(
        "one \"Your Map\" run of the shear 1,2,0,1 at \"max\", %.2f s: program %.2f %%   X server %.2f %%   "
        "(goal < %.1f %%: %.2f x)\n",
        (brief ? shortMs : kMapRunMs) / 1000.0, map.program, map.server, kGoalPercent, map.program / kGoalPercent);
    std::printf(
        "one run of five maps in a row at \"max\", %.2f s: program %.2f %%   X server %.2f %%   (goal <= %.1f %%: %.2f "
        "x)\n",
        (brief ? shortMs : kChainRunMs) / 1000.0, chain.program, chain.server, kGoalPercent,
        chain.program / kGoalPercent);
    return 0;
}
