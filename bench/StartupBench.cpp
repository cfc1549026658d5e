// Start-up of the real executable on an X server: the time from launching it until both
// windows are mapped, and the process's peak resident memory after start-up and "Triangle".
// Goals: under 300 ms, under 40 MB. It prints figures and fails on no machine speed.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "support/ScreenLayout.h"
#include "support/XvfbServer.h"

// Xlib last: its macros (Status, Bool, None, ...) clash with Qt's names.
#include <X11/Xlib.h>

namespace {

constexpr int kRuns = 10;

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

Sample OneRun(Display* display, const QProcessEnvironment& env) {
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, True);
    QProcess program;
    program.setProcessEnvironment(env);
    QElapsedTimer clock;
    clock.start();
    program.start(GEOMOVIES_EXE, {});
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
    QProcess::execute("xdotool", {"mousemove", QString::number(kTriangleButton.x), QString::number(kTriangleButton.y),
                                  "click", "1"});
    QThread::msleep(300);
    const long peak = PeakResidentKilobytes(program.processId());
    program.kill();
    program.waitForFinished();
    return {startupMs, peak};
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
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
    std::vector<double> startup;
    long peak = 0;
    OneRun(display, env);   // warms the file cache
    for (int i = 0; i < kRuns; ++i) {
        const Sample s = OneRun(display, env);
        startup.push_back(s.startupMs);
        peak = std::max(peak, s.peakKb);
    }
    std::sort(startup.begin(), startup.end());
    std::printf("start-up until both windows are mapped, %d runs: median %.1f ms, max %.1f ms (goal < 300 ms)\n",
                kRuns, startup[kRuns / 2], startup.back());
    std::printf("peak resident memory after start-up and \"Triangle\": %.1f MB (goal < 40 MB)\n", peak / 1024.0);
    XCloseDisplay(display);
    return 0;
}
