// Start-up of the real executable on an X server: the time from launching it until both
// windows are mapped, and the process's peak resident memory after start-up and "Triangle";
// each beside the same figures of a bare Qt program with the same two windows, the runs of
// the two alternating on one X server. Goals: under 300 ms and 40 MB; the start-up at most
// the bare program's and the memory at most 1.1 times its. It prints figures and fails on no
// machine speed.
//
//   bench_startup [--short] [--before EXECUTABLE]
//
// --before names a build of the program before a change, run in the same turns (the program,
// the bare one, the one before), so that a change is measured against the same moments of a
// busy machine.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "ShortForm.h"
#include "support/ScreenLayout.h"
#include "support/XvfbServer.h"

// Xlib last: its macros (Status, Bool, None, ...) clash with Qt's names.
#include <X11/Xlib.h>

namespace {

constexpr int kRuns = 20;
constexpr double kGoalRatio = 1.0;

long PeakResidentKilobytes(qint64 pid) {
    QFile status(QString("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').front().toLong();
    return -1;
}

struct Sample {
    double startupMs;
    long peakKb;
};

Sample OneRun(Display* display, const QProcessEnvironment& env, const char* executable) {
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, True);
    QProcess program;
    program.setProcessEnvironment(env);
    QElapsedTimer clock;
    clock.start();
    program.start(executable, {});
    int mapped = 0;
    while (mapped < 2 && clock.elapsed() < 20000) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && event.xmap.event == DefaultRootWindow(display)) ++mapped;
        }
        if (mapped < 2) QThread::usleep(200);
    }
    const double startupMs = clock.nsecsElapsed() / 1e6;
    // Past the first timer tick, then one "Triangle".
    QThread::msleep(1200);
    using realdisplay::kTriangleButton;
    QProcess::execute(
        "xdotool", {"mousemove", QString::number(kTriangleButton.x), QString::number(kTriangleButton.y), "click", "1"});
    QThread::msleep(300);
    const long peak = PeakResidentKilobytes(program.processId());
    program.kill();
    program.waitForFinished();
    return {startupMs, peak};
}

// The program given after --before, if any.
const char* BeforeExecutable(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--before") == 0) return argv[i + 1];
    return nullptr;
}

// One program's runs: the start-ups sorted for their median, and the highest peak.
struct Runs {
    std::vector<double> startup;
    long peakKb = 0;

    void Add(const Sample& s) {
        startup.push_back(s.startupMs);
        peakKb = std::max(peakKb, s.peakKb);
    }
    double Median() {
        std::sort(startup.begin(), startup.end());
        return startup[startup.size() / 2];
    }
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int runs = ShortForm(argc, argv) ? 1 : kRuns;
    const char* before = BeforeExecutable(argc, argv);
    std::unique_ptr<XvfbServer> server;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        server = std::make_unique<XvfbServer>();
        env.insert("DISPLAY", server->Display());
        qputenv("DISPLAY", server->Display().toLocal8Bit());
    }
    env.insert("QT_QPA_PLATFORM", "xcb");
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "bench_startup: no X server\n");
        return 1;
    }
    Runs program, bare, earlier;
    OneRun(display, env, GEOMOVIES_EXE);  // warms the file cache
    OneRun(display, env, BARE_QT_EXE);
    if (before) OneRun(display, env, before);
    for (int i = 0; i < runs; ++i) {
        program.Add(OneRun(display, env, GEOMOVIES_EXE));
        bare.Add(OneRun(display, env, BARE_QT_EXE));
        if (before) earlier.Add(OneRun(display, env, before));
    }
    const double median = program.Median(), bareMedian = bare.Median();
    std::printf("start-up until both windows are mapped, %d runs: median %.1f ms, max %.1f ms (goal < 300 ms)\n", runs,
                median, program.startup.back());
    std::printf("  a bare Qt program with the same windows, alternating: median %.1f ms; %.2f x (goal <= %.1f x)\n",
                bareMedian, median / bareMedian, kGoalRatio);
    std::printf(
        "peak resident memory after start-up and \"Triangle\": %.1f MB (goal < 40 MB); the bare program's "
        "%.1f MB, %.2f x (goal <= 1.1 x)\n",
        program.peakKb / 1024.0, bare.peakKb / 1024.0, static_cast<double>(program.peakKb) / bare.peakKb);
    if (before)
        std::printf(
            "  the program before (%s), in the same turns: start-up %.1f ms, %.2f x the bare program's; "
            "peak %.1f MB, %.2f x\n",
            before, earlier.Median(), earlier.Median() / bareMedian, earlier.peakKb / 1024.0,
            static_cast<double>(earlier.peakKb) / bare.peakKb);
    XCloseDisplay(display);
    return 0;
}
