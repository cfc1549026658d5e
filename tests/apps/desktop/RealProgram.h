#pragma once
// The real program on a real X server: each test starts its own Xvfb, runs the executable,
// clicks with xdotool, closes windows as their close boxes do and reads screenshots.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QThread>
#include <string>

#include "support/ScreenLayout.h"
#include "support/XvfbServer.h"

namespace realdisplay {

inline QRgb Rgb(int r, int g, int b) { return qRgb(r, g, b) & 0xFFFFFF; }

// A pixel of the drawing window's image, read off a screenshot.
inline QRgb ImagePixel(const QImage& shot, int x, int y) {
    return shot.pixel(kImageLeft + x, kImageTop + y) & 0xFFFFFF;
}

class RealProgram : public ::testing::Test {
protected:
    explicit RealProgram(int screenWidth = kScreenWidth, int screenHeight = kScreenHeight, int depth = 24,
                         const QStringList& serverOptions = {})
        : x(screenWidth, screenHeight, depth, serverOptions) {}

    XvfbServer x;
    QProcess program;
    QProcess windowManager;

    QProcessEnvironment Environment() const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", x.Display());
        env.insert("QT_QPA_PLATFORM", "xcb");
        return env;
    }
    int Run(const QString& tool, const QStringList& args) const {
        QProcess p;
        p.setProcessEnvironment(Environment());
        p.start(tool, args);
        if (!p.waitForFinished(20000)) return -1;
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }
    // A window of that title is mapped: clicks and screenshots reach it.
    bool WindowShows(const char* title) const {
        const QString exactly = QString("^%1$").arg(QRegularExpression::escape(title));
        return Run("xdotool", {"search", "--onlyvisible", "--name", exactly}) == 0;
    }

    // A window manager (openbox) that draws frames and places windows as on a desktop.
    void StartWindowManager() {
        ASSERT_FALSE(x.Display().isEmpty()) << "no Xvfb could start";
        windowManager.setProcessEnvironment(Environment());
        windowManager.setStandardOutputFile(QProcess::nullDevice());
        windowManager.setStandardErrorFile(QProcess::nullDevice());
        windowManager.start("openbox", {});
        ASSERT_TRUE(windowManager.waitForStarted(10000)) << "openbox did not start";
        QElapsedTimer clock;
        clock.start();
        while (!WindowManagerRuns() && clock.elapsed() < 20000) QThread::msleep(50);
        ASSERT_TRUE(WindowManagerRuns());
    }
    bool WindowManagerRuns() const {
        QProcess p;
        p.setProcessEnvironment(Environment());
        p.start("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"});
        p.waitForFinished(10000);
        return p.readAllStandardOutput().contains("window id");
    }
    struct WindowPlace {
        QRect frame, client;
    };
    // Where the window of that title stands, and its frame; empty if there is none.
    WindowPlace PlaceOf(const char* title) const {
        QProcess p;
        p.setProcessEnvironment(Environment());
        p.start(XTOOL_EXE, {"frame", title});
        p.waitForFinished(10000);
        const QStringList v = QString::fromLatin1(p.readAllStandardOutput()).split(' ');
        if (p.exitCode() != 0 || v.size() != 10) return {};
        const auto at = [&](int i) {
            return QRect(v[i].toInt(), v[i + 1].toInt(), v[i + 2].toInt(), v[i + 3].toInt());
        };
        return {at(1), at(6)};
    }

    // Until both windows show, the drawing window under that caption.
    void Start(const QStringList& arguments = {}, const char* drawingCaption = "Movies") {
        ASSERT_FALSE(x.Display().isEmpty()) << "no Xvfb could start";
        program.setProcessEnvironment(Environment());
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.start(GEOMOVIES_EXE, arguments);
        ASSERT_TRUE(program.waitForStarted(10000));
        QElapsedTimer clock;
        clock.start();
        while (!(WindowShows(drawingCaption) && WindowShows("Control Panel")) && clock.elapsed() < 20000)
            QThread::msleep(50);
        ASSERT_TRUE(WindowShows(drawingCaption)) << x.Report().toStdString();
        ASSERT_TRUE(WindowShows("Control Panel"));
        QThread::msleep(400);  // the first paint
    }
    void Click(Button b) const {
        ASSERT_EQ(Run("xdotool", {"mousemove", QString::number(b.x), QString::number(b.y), "click", "1"}), 0);
    }
    void CloseWindow(const char* title) const { ASSERT_EQ(Run(XTOOL_EXE, {"close", title}), 0); }
    QImage Shot(const char* name) const {
        QDir().mkpath(SHOTS_DIR);
        const QString path = QString(SHOTS_DIR) + "/" + name + ".png";
        EXPECT_EQ(Run(XTOOL_EXE, {"shot", path}), 0);
        return QImage(path);
    }
    // Screenshots until one shows what is awaited, or the time is up; the last one taken.
    template <class Awaited>
    QImage ShotWhen(Awaited awaited, const char* name, int withinMs = 20000) const {
        QElapsedTimer clock;
        clock.start();
        QImage shot = Shot(name);
        while (!awaited(shot) && clock.elapsed() < withinMs) {
            QThread::msleep(200);
            shot = Shot(name);
        }
        return shot;
    }
    // The exit status, or -1 if the program did not end by itself in time.
    int ExitStatus(int withinMs = 10000) {
        if (!program.waitForFinished(withinMs)) return -1;
        return program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
    }
    void TearDown() override {
        for (QProcess* p : {&program, &windowManager})
            if (p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished();
            }
    }
    // A part of the screen, as the guides show it (docs/).
    static void SaveReadmePicture(const QImage& shot, const QRect& part, const char* name) {
        shot.copy(part).save(QString(SHOTS_DIR) + "/readme-" + name + ".png");
    }
    // Both windows, as the guides show them (docs/).
    static void SaveWindows(const QImage& shot, const char* name) {
        shot.copy(kPanelLeft, kImageTop - 1, kImageLeft + 500 - kPanelLeft, 502)
            .save(QString(SHOTS_DIR) + "/readme-" + name + ".png");
    }
};

}  // namespace realdisplay
