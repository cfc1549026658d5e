// The real program on a real X server: each test starts its own Xvfb, runs the executable,
// clicks with xdotool, closes windows as their close boxes do and reads screenshots.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QThread>
#include <string>

#include "support/DesignPicture.h"
#include "support/XvfbServer.h"

namespace {

// Buttons are pressed and pixels read at fixed screen positions worked out from the forms' design,
// so the checks depend on the windows standing exactly where they were designed. A test calls
// Start, acts through Click or CloseWindow, waits a fixed time for the drawing, takes a Shot and
// usually finishes by asking for ExitStatus. The helper tools and the program are child processes
// that share one environment, which points them at the test's own X server. The expected positions
// of lines and triangles come from designpicture.
constexpr int kScreenWidth = XvfbServer::kWidth, kScreenHeight = XvfbServer::kHeight;
// Without a window manager the client areas stand at the forms' design places.
constexpr int kImageLeft = 263, kImageTop = 107, kPanelLeft = 38, kPanelTop = 106;

struct Button {
    int x, y;
};
// The panel's origin, the button's corner on the panel and the way to its middle are added up:
// Triangle is pressed at (38 + 7 + 36, 106 + 7 + 13) = (81, 126).
constexpr Button kTriangleButton{kPanelLeft + 7 + 36, kPanelTop + 7 + 13};
constexpr Button kMoviesButton{kPanelLeft + 7 + 36, kPanelTop + 39 + 13};
constexpr Button kExitButton{kPanelLeft + 7 + 36, kPanelTop + 72 + 13};

// qRgb sets the alpha byte to 255. It is masked off here and in ImagePixel, so that only colours
// are compared.
QRgb Rgb(int r, int g, int b) { return qRgb(r, g, b) & 0xFFFFFF; }

class RealProgram : public ::testing::Test {
protected:
    // Declared before program, so it is destroyed after it and the program never outlives its
    // display.
    XvfbServer x;
    QProcess program;

    QProcessEnvironment Environment() const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", x.Display());
        // Replaces an inherited platform setting, such as offscreen, that would keep the windows
        // off the X server.
        env.insert("QT_QPA_PLATFORM", "xcb");
        return env;
    }
    // Gives the tool's exit code, or -1 if it could not start, crashed or took over 20 seconds.
    // Callers therefore need to compare with 0 only.
    int Run(const QString& tool, const QStringList& args) const {
        QProcess p;
        p.setProcessEnvironment(Environment());
        p.start(tool, args);
        if (!p.waitForFinished(20000)) return -1;
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }
    // The pattern is anchored at both ends, so a longer title does not match. Windows that are not
    // mapped count as well, so this alone cannot tell whether a window is visible.
    bool WindowExists(const char* title) const { return Run("xdotool", {"search", "--name", QString("^%1$").arg(title)}) == 0; }

    void Start() {
        ASSERT_FALSE(x.Display().isEmpty()) << "no Xvfb could start";
        program.setProcessEnvironment(Environment());
        // The program's error output appears among the test's own messages.
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.start(GEOMOVIES_EXE, {});
        ASSERT_TRUE(program.waitForStarted(10000));
        QElapsedTimer clock;
        clock.start();
        while (!(WindowExists("Movies") && WindowExists("Control Panel")) && clock.elapsed() < 20000) QThread::msleep(50);
        // The loop also ends when its 20 seconds are up, so each window is asked for once more,
        // which tells which one is missing.
        ASSERT_TRUE(WindowExists("Movies"));
        ASSERT_TRUE(WindowExists("Control Panel"));
        QThread::msleep(400);   // the first paint
    }
    void Click(Button b) const {
        // One xdotool run moves the pointer and then clicks, so the press lands at the new place.
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_EQ(Run("xdotool", {"mousemove", QString::number(b.x), QString::number(b.y), "click", "1"}), 0);
    }
    void CloseWindow(const char* title) const { ASSERT_EQ(Run(XTOOL_EXE, {"close", title}), 0); }
    QImage Shot(const char* name) const {
        QDir().mkpath(SHOTS_DIR);
        const QString path = QString(SHOTS_DIR) + "/" + name + ".png";
        // EXPECT, because ASSERT cannot be used in a function that returns a value. The tests
        // check for a null image where they need one.
        EXPECT_EQ(Run(XTOOL_EXE, {"shot", path}), 0);
        return QImage(path);
    }
    // The exit status, or -1 if the program did not end by itself in time.
    int ExitStatus(int withinMs = 10000) {
        if (!program.waitForFinished(withinMs)) return -1;
        // A crash gives -1 too, so a status of 0 means that the program ended normally.
        return program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
    }
    // Runs even after a failed ASSERT, when the program may still be open. Waiting after the kill
    // makes sure it is gone before the members are destroyed.
    void TearDown() override {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished();
        }
    }
    static QRgb ImagePixel(const QImage& shot, int x, int y) { return shot.pixel(kImageLeft + x, kImageTop + y) & 0xFFFFFF; }
    // Both windows, as the README shows them.
    static void SaveWindows(const QImage& shot, const char* name) {
        // From (38, 106), 263 + 500 - 38 = 725 pixels wide, which ends at the image's last column,
        // 762.
        shot.copy(kPanelLeft, kImageTop - 1, kImageLeft + 500 - kPanelLeft, 502)
            .save(QString(SHOTS_DIR) + "/readme-" + name + ".png");
    }
};

}  // namespace

TEST_F(RealProgram, StartsWithBothWindowsSideBySideAndExitEndsWithStatusZero) {
    Start();
    const QImage shot = Shot("startup");
    ASSERT_FALSE(shot.isNull());
    // The screen's last corner is clear of both windows, so the background's colour is read there
    // instead of being assumed.
    const QRgb background = shot.pixel(kScreenWidth - 1, kScreenHeight - 1);
    // The panel's face fills the drawing window until there is a picture; the control
    // panel stands to its left, the root window's background between them.
    EXPECT_NE(shot.pixel(kImageLeft + 250, kImageTop + 250), background);
    EXPECT_NE(shot.pixel(kPanelLeft + 100, kPanelTop + 150), background);
    // Column 38 + 217 + 3 = 258 lies in the gap before the image's left edge at 263.
    EXPECT_EQ(shot.pixel(kPanelLeft + 217 + 3, kPanelTop + 100), background);
    // Column 263 + 501 = 764 is just past the image, whose last column is 762.
    EXPECT_EQ(shot.pixel(kImageLeft + 501, kImageTop + 250), background);
    Click(kExitButton);
    EXPECT_EQ(ExitStatus(), 0);
}

TEST_F(RealProgram, ClosingTheDrawingWindowEndsWithStatusZero) {
    Start();
    CloseWindow("Movies");
    EXPECT_EQ(ExitStatus(), 0);
}

TEST_F(RealProgram, ClosingTheControlPanelFirstLeavesTheProgramRunning) {
    Start();
    CloseWindow("Control Panel");
    // Here -1 is the wanted answer: the program is still running after a second and a half.
    EXPECT_EQ(ExitStatus(1500), -1) << "the program ended with the control panel";
    // A closed panel may still exist as a hidden window, so the test fails only if a visible one
    // is found as well.
    EXPECT_FALSE(WindowExists("Control Panel") && Run("xdotool", {"search", "--onlyvisible", "--name", "^Control Panel$"}) == 0);
    CloseWindow("Movies");
    EXPECT_EQ(ExitStatus(), 0);
}

TEST_F(RealProgram, TriangleDrawsTheAxesAndTheTriangle) {
    using namespace designpicture;
    Start();
    Click(kTriangleButton);
    QThread::msleep(500);
    const QImage shot = Shot("triangle");
    ASSERT_FALSE(shot.isNull());
    SaveWindows(shot, "triangle");
    const QRgb red = Rgb(255, 0, 0), black = Rgb(0, 0, 0), white = Rgb(255, 255, 255);
    for (int x = 0; x < 500; ++x) EXPECT_EQ(ImagePixel(shot, x, kAxisRow), red) << x;
    // Starts at 1 because the vertical axis leaves the top row white, as the next check confirms.
    for (int y = 1; y < 500; ++y) EXPECT_EQ(ImagePixel(shot, kAxisColumn, y), red) << y;
    EXPECT_EQ(ImagePixel(shot, kAxisColumn, 0), white);
    // A tick is six pixels long, from three before the axis to two after it.
    for (int column : kTickColumns)
        for (int row = kAxisRow - 3; row <= kAxisRow + 2; ++row) EXPECT_EQ(ImagePixel(shot, column, row), red);
    for (int row : kTickRows)
        for (int column = kAxisColumn - 3; column <= kAxisColumn + 2; ++column) EXPECT_EQ(ImagePixel(shot, column, row), red);
    // Each label's box holds red text.
    for (int column : kTickColumns) {
        // One red pixel in the 6 x 10 box is enough, since the exact shape of the digits depends
        // on the font.
        int text = 0;
        for (int y = 262; y < 272; ++y)
            for (int x = column + 3; x < column + 9; ++x) text += ImagePixel(shot, x, y) == red;
        EXPECT_GT(text, 0) << "label of the tick at column " << column;
    }
    for (const Pixel& p : kTriangle) EXPECT_EQ(ImagePixel(shot, p.first, p.second), black);
    Click(kExitButton);
    EXPECT_EQ(ExitStatus(), 0);
}

TEST_F(RealProgram, MoviesEndsWithTheTwoFinalTriangles) {
    using namespace designpicture;
    Start();
    Click(kTriangleButton);
    QThread::msleep(300);
    // The triangle picture is kept, because the final one is checked against it pixel by pixel.
    const QImage before = Shot("before-movies");
    Click(kMoviesButton);
    // Up to a second to the first tick, then 182 ticks of 50 ms. Some 6 s in, the flip is
    // about half way.
    constexpr int kMidFlipMs = 5700;
    QThread::msleep(kMidFlipMs);
    SaveWindows(Shot("flip"), "flip");
    // The rest of 1000 + 9100 + 1500 = 11600 ms, less the 5700 already waited, is 5900 ms. The
    // 1500 are a margin for a slow machine.
    QThread::msleep(1000 + 182 * 50 + 1500 - kMidFlipMs);
    const QImage after = Shot("after-movies");
    ASSERT_FALSE(after.isNull());
    // The final triangles invert what lies under them: white becomes black, and a red axis pixel,
    // FF0000, becomes 00FFFF. The mask removes the upper byte that the inversion sets.
    for (const Pixel& p : kFinalTriangles)
        EXPECT_EQ(ImagePixel(after, p.first, p.second), ~ImagePixel(before, p.first, p.second) & 0xFFFFFF)
            << p.first << ',' << p.second;
    // These points were black in the first picture and have to end white, so no trace of the first
    // triangle remains there.
    for (const Pixel& p : kTriangle) EXPECT_EQ(ImagePixel(after, p.first, p.second), Rgb(255, 255, 255));
    Click(kExitButton);
    EXPECT_EQ(ExitStatus(), 0);
}

int main(int argc, char** argv) {
    // Made before any test runs, for the QProcess objects of the fixture. It needs no display, so
    // the tests themselves can run without one.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
