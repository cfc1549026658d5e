// Start-up, the three endings, "Triangle" and "Movies" of the real executable on Xvfb.
#include "RealProgram.h"
#include "support/DesignPicture.h"
#include "support/RunProgram.h"

#include <QImageReader>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <set>

#include <string>
#include <vector>

using namespace realdisplay;

namespace {

// "Triangle" has drawn: the axes and the triangle's corners are on the screen.
bool SceneShown(const QImage& shot) {
    if (shot.isNull()) return false;
    for (const designpicture::Pixel& p : designpicture::kTriangle)
        if (ImagePixel(shot, p.first, p.second) != Rgb(0, 0, 0)) return false;
    return ImagePixel(shot, 90, designpicture::kAxisRow) == Rgb(255, 0, 0);
}

// What differs from the picture a run leaves: the two final triangles stand inverted over
// the scene at their corners, and the scene's own triangle is gone.
std::vector<std::string> FinalPictureFaults(const QImage& shot, const QImage& scene) {
    std::vector<std::string> faults;
    if (shot.isNull()) return {"no screenshot"};
    const auto at = [](const designpicture::Pixel& p) {
        return std::to_string(p.first) + "," + std::to_string(p.second);
    };
    for (const designpicture::Pixel& p : designpicture::kFinalTriangles)
        if (ImagePixel(shot, p.first, p.second) != (~ImagePixel(scene, p.first, p.second) & 0xFFFFFF))
            faults.push_back("final corner not drawn at " + at(p));
    for (const designpicture::Pixel& p : designpicture::kTriangle)
        if (ImagePixel(shot, p.first, p.second) != Rgb(255, 255, 255))
            faults.push_back("scene corner left at " + at(p));
    return faults;
}

// Starts the program, presses "Triangle" and returns the screenshot that shows the scene.
class SceneProgram : public RealProgram {
protected:
    using RealProgram::RealProgram;
    void ExpectEachScreenshotShowsAHeldPicture(const char* name);
    QImage StartWithScene(const char* name) {
        Start();
        Click(kTriangleButton);
        return ShotWhen(SceneShown, name);
    }
    // The slider to its bottom end, "min": a frame every 500 ms.
    void SlowestPace() {
        Click({kPanelLeft + 112 + 15, kPanelTop + 20 + 100});
        ASSERT_EQ(Run("xdotool", {"key", "End"}), 0);
    }
};

// Both windows painted: the panel's face fills the drawing window until there is a
// picture, and the control panel stands to its left, the root window's background
// between them.
bool BothWindowsShown(const QImage& shot) {
    if (shot.isNull()) return false;
    const QRgb background = shot.pixel(kScreenWidth - 1, kScreenHeight - 1);
    return shot.pixel(kImageLeft + 250, kImageTop + 250) != background &&
           shot.pixel(kPanelLeft + 100, kPanelTop + 150) != background &&
           shot.pixel(kPanelLeft + 217 + 3, kPanelTop + 100) == background &&
           shot.pixel(kImageLeft + 501, kImageTop + 250) == background;
}

}  // namespace

TEST_F(RealProgram, StartsWithBothWindowsSideBySideAndExitEndsWithStatusZero) {
    Start();
    EXPECT_TRUE(BothWindowsShown(ShotWhen(BothWindowsShown, "startup")));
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
    EXPECT_EQ(ExitStatus(1500), -1) << "the program ended with the control panel";
    EXPECT_FALSE(WindowShows("Control Panel"));
    CloseWindow("Movies");
    EXPECT_EQ(ExitStatus(), 0);
}

TEST_F(SceneProgram, TriangleDrawsTheAxesAndTheTriangle) {
    using namespace designpicture;
    const QImage shot = StartWithScene("triangle");
    ASSERT_FALSE(shot.isNull());
    SaveWindows(shot, "triangle");
    const QRgb red = Rgb(255, 0, 0), black = Rgb(0, 0, 0), white = Rgb(255, 255, 255);
    for (int x = 0; x < 500; ++x) EXPECT_EQ(ImagePixel(shot, x, kAxisRow), red) << x;
    for (int y = 1; y < 500; ++y) EXPECT_EQ(ImagePixel(shot, kAxisColumn, y), red) << y;
    EXPECT_EQ(ImagePixel(shot, kAxisColumn, 0), white);
    for (int column : kTickColumns)
        for (int row = kAxisRow - 3; row <= kAxisRow + 2; ++row) EXPECT_EQ(ImagePixel(shot, column, row), red);
    for (int row : kTickRows)
        for (int column = kAxisColumn - 3; column <= kAxisColumn + 2; ++column)
            EXPECT_EQ(ImagePixel(shot, column, row), red);
    // Each label's box holds red text.
    for (int column : kTickColumns) {
        int text = 0;
        for (int y = 262; y < 272; ++y)
            for (int x = column + 3; x < column + 9; ++x) text += ImagePixel(shot, x, y) == red;
        EXPECT_GT(text, 0) << "label of the tick at column " << column;
    }
    for (const Pixel& p : kTriangle) EXPECT_EQ(ImagePixel(shot, p.first, p.second), black);
    Click(kExitButton);
    EXPECT_EQ(ExitStatus(), 0);
}

TEST_F(SceneProgram, MoviesEndsWithTheTwoFinalTriangles) {
    using namespace designpicture;
    const QImage before = StartWithScene("before-movies");
    Click(kMoviesButton);
    // Up to a second to the first tick, then 182 ticks of 50 ms. Some 6 s in, the flip is
    // about half way.
    constexpr int kMidFlipMs = 5700;
    QThread::msleep(kMidFlipMs);
    SaveWindows(Shot("flip"), "flip");
    // The run takes some 10 s; a slow machine may take longer, so look until it is over.
    QThread::msleep(1000 + 182 * 50 + 500 - kMidFlipMs);
    const QImage after =
        ShotWhen([&](const QImage& shot) { return FinalPictureFaults(shot, before).empty(); }, "after-movies", 30000);
    EXPECT_EQ(FinalPictureFaults(after, before), std::vector<std::string>{});
    Click(kExitButton);
    EXPECT_EQ(ExitStatus(), 0);
}

namespace {

QImage Picture(const QImage& shot) { return shot.copy(kImageLeft, kImageTop, 500, 500); }

}  // namespace

TEST_F(SceneProgram, SpacePausesNStepsOnePictureAndSpaceResumesToTheFinalPicture) {
    const QImage before = StartWithScene("before-pause");
    Click(kMoviesButton);
    QThread::msleep(2000);  // the first tick, then a score of rotation frames
    ASSERT_EQ(Run("xdotool", {"search", "--onlyvisible", "--name", "^Movies$", "windowfocus", "--sync"}), 0);
    ASSERT_EQ(Run("xdotool", {"key", "space"}), 0);
    QElapsedTimer clock;
    clock.start();
    while (!WindowShows("Movies (paused)") && clock.elapsed() < 10000) QThread::msleep(50);
    ASSERT_TRUE(WindowShows("Movies (paused)"));
    QThread::msleep(300);  // a frame drawn just before the pause reaches the screen
    const QImage paused = Picture(Shot("paused"));
    QThread::msleep(1000);  // twenty ticks at the slider's "max"
    EXPECT_EQ(Picture(Shot("still-paused")), paused) << "the picture moved while paused";

    ASSERT_EQ(Run("xdotool", {"key", "n"}), 0);
    const QImage stepped =
        Picture(ShotWhen([&](const QImage& shot) { return Picture(shot) != paused; }, "stepped", 5000));
    EXPECT_NE(stepped, paused) << "N showed no next picture";
    QThread::msleep(600);
    EXPECT_EQ(Picture(Shot("stepped-still")), stepped) << "more than one picture after one step";

    ASSERT_EQ(Run("xdotool", {"key", "space"}), 0);
    const QImage after =
        ShotWhen([&](const QImage& shot) { return FinalPictureFaults(shot, before).empty(); }, "after-pause", 30000);
    EXPECT_EQ(FinalPictureFaults(after, before), std::vector<std::string>{});
    EXPECT_TRUE(WindowShows("Movies"));
    Click(kExitButton);
    EXPECT_EQ(ExitStatus(), 0);
}

// A moment opened from the command line, as a link opens it on the page: paused at the
// frame with the picture --triangle --at gives, with its views; hidden again and resumed,
// the run plays on to its undisturbed end.
TEST_F(SceneProgram, AMomentOpensPausedAtItsFrameAndResumesToTheFinalPicture) {
    QTemporaryDir dir;
    const QString expected = dir.filePath("flip21.png"), scene = dir.filePath("scene.png");
    ASSERT_EQ(testprogram::RunGeomovies({"--triangle", expected, "--at", "flip:21", "--show", "square,names"}).status,
              0);
    ASSERT_EQ(testprogram::RunGeomovies({"--triangle", scene}).status, 0);
    Start({"--at", "flip:21", "--show", "square,names", "--speed", "1"}, "Movies (paused)");
    const QImage want = QImage(expected).convertToFormat(QImage::Format_RGB32);
    const QImage paused = Picture(ShotWhen([&](const QImage& shot) { return Picture(shot) == want; }, "moment", 5000));
    EXPECT_EQ(paused, want) << "the picture at flip:21";
    ASSERT_EQ(Run("xdotool", {"search", "--onlyvisible", "--name", "^Movies \\(paused\\)$", "windowfocus", "--sync"}),
              0);
    ASSERT_EQ(Run("xdotool", {"key", "2", "key", "3", "key", "space"}), 0);
    // The scene where a screenshot has it.
    QImage before(kScreenWidth, kScreenHeight, QImage::Format_RGB32);
    QPainter(&before).drawImage(kImageLeft, kImageTop, QImage(scene));
    const QImage after =
        ShotWhen([&](const QImage& shot) { return FinalPictureFaults(shot, before).empty(); }, "moment-after", 30000);
    EXPECT_EQ(FinalPictureFaults(after, before), std::vector<std::string>{});
    EXPECT_TRUE(WindowShows("Movies"));
    Click(kExitButton);
    EXPECT_EQ(ExitStatus(), 0);
}

// At the slowest pace, six screenshots during a run: each shows a picture the program held
// at one of its waits, in the run's order.
void SceneProgram::ExpectEachScreenshotShowsAHeldPicture(const char* name) {
    // What the program holds at every wait of a run: the same run recorded headless.
    const QTemporaryDir dir;
    const QString recording = dir.filePath("run.gif");
    ASSERT_EQ(testprogram::RunGeomovies({"--movies", recording, "--frame-time", "500"}).status, 0);
    std::vector<QImage> held;
    QImageReader reader(recording, "gif");
    for (QImage frame = reader.read(); !frame.isNull(); frame = reader.read())
        held.push_back(frame.convertToFormat(QImage::Format_RGB32));
    ASSERT_GT(held.size(), 100u);

    StartWithScene(qPrintable(QString("%1-start").arg(name)));
    SlowestPace();
    Click(kMoviesButton);
    std::vector<int> seen;
    // The rotation turns the triangle twice, so a picture comes back later in the run: it is
    // looked for from the last one seen on, where the run has come to.
    const auto heldIndex = [&](const QImage& shot) {
        const QImage shown = Picture(shot).convertToFormat(QImage::Format_RGB32);
        for (std::size_t i = seen.empty() || seen.back() < 0 ? 0 : seen.back(); i < held.size(); ++i)
            if (held[i] == shown) return static_cast<int>(i);
        return -1;
    };
    for (int i = 0; i < 6; ++i) {
        QThread::msleep(700);
        // A screenshot taken while a repaint is being sent may catch it half way: the next
        // one, a moment later, does not.
        const QImage shot = ShotWhen([&](const QImage& s) { return heldIndex(s) >= 0; },
                                     qPrintable(QString("%1-%2").arg(name).arg(i)), 300);
        seen.push_back(heldIndex(shot));
    }
    EXPECT_EQ(std::count(seen.begin(), seen.end(), -1), 0) << "a screenshot showed no picture the program held";
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_GE(std::set<int>(seen.begin(), seen.end()).size(), 5u);
    Click(kExitButton);
    EXPECT_EQ(ExitStatus(), 0);
}

TEST_F(SceneProgram, AtASlowPaceEachScreenshotShowsThePictureTheProgramHolds) {
    ExpectEachScreenshotShowsAHeldPicture("slow");
}

namespace {

// A server without the shared-memory extension, as a display reached over the network is
// to the program: the pixels go in the image requests themselves.
class PlainRequestsProgram : public SceneProgram {
protected:
    PlainRequestsProgram() : SceneProgram(kScreenWidth, kScreenHeight, 24, {"-extension", "MIT-SHM"}) {}
};

}  // namespace

TEST_F(PlainRequestsProgram, WithoutSharedMemoryEachScreenshotShowsThePictureTheProgramHolds) {
    QProcess info;
    info.setProcessEnvironment(Environment());
    info.start("xdpyinfo", {"-queryExtensions"});
    ASSERT_TRUE(info.waitForFinished(20000));
    const QByteArray extensions = info.readAllStandardOutput();
    ASSERT_TRUE(extensions.contains("RENDER")) << "no list of the server's extensions";
    ASSERT_FALSE(extensions.contains("MIT-SHM")) << "the server offers shared memory all the same";
    ExpectEachScreenshotShowsAHeldPicture("plain");
}

// Another client reading the drawing window as fast as it can, as a screen recorder or a
// compositor does, sees only whole pictures that the program held at a wait: never the
// new frame in some places and the old one in others. One run can miss such a moment by
// luck, so the program runs the movies three times from a fresh start.
TEST_F(SceneProgram, AReaderGrabbingThePictureNonstopSeesOnlyWholeFrames) {
    const QTemporaryDir dir;
    const QString recording = dir.filePath("run.gif");
    ASSERT_EQ(testprogram::RunGeomovies({"--movies", recording, "--frame-time", "50"}).status, 0);
    constexpr int kRuns = 3;
    // The reader watches until the run's final picture shows; this long only against a hang.
    constexpr double kMostSeconds = 90;
    for (int run = 0; run < kRuns; ++run) {
        StartWithScene(qPrintable(QString("whole-start-%1").arg(run)));
        QProcess reader;
        reader.setProcessEnvironment(Environment());
        const QString unheld = QString(SHOTS_DIR) + QString("/whole-unheld-%1.png").arg(run);
        reader.start(XTOOL_EXE, {"watch", recording, QString::number(kImageLeft), QString::number(kImageTop), "500",
                                 "500", QString::number(kMostSeconds), unheld});
        // The run starts once the reader watches.
        QByteArray said = reader.readLine();
        while (!said.startsWith("watching") && reader.waitForReadyRead(60000)) said += reader.readLine();
        ASSERT_TRUE(said.startsWith("watching")) << "the reader did not start: " << said.toStdString();
        Click(kMoviesButton);
        ASSERT_TRUE(reader.waitForFinished(static_cast<int>(kMostSeconds * 1000) + 30000));
        said = reader.readAllStandardOutput().trimmed();
        EXPECT_EQ(reader.exitCode(), 0) << "run " << run << ": " << said.toStdString() << "; see "
                                        << unheld.toStdString();
        // However fast the reader, it saw the picture move.
        const QRegularExpressionMatch changes =
            QRegularExpression("changes (\\d+)").match(QString::fromLocal8Bit(said));
        EXPECT_GE(changes.captured(1).toInt(), 2) << "the reader saw no movie: " << said.toStdString();
        Click(kExitButton);
        EXPECT_EQ(ExitStatus(), 0);
    }
}

// The picture goes into the drawing window's own X window, past Qt: what another window
// covered comes back when it moves away, during a run too.
TEST_F(SceneProgram, AWindowMovedOverThePictureAndAwayLeavesItAsItWas) {
    const QImage before = StartWithScene("expose-before");
    QProcess search;
    search.setProcessEnvironment(Environment());
    search.start("xdotool", {"search", "--onlyvisible", "--name", "^Control Panel$"});
    ASSERT_TRUE(search.waitForFinished(20000));
    const QString panel = QString::fromLatin1(search.readAllStandardOutput()).split('\n').first().trimmed();
    ASSERT_FALSE(panel.isEmpty());
    const auto moveTo = [&](int left, int top) {
        ASSERT_EQ(Run("xdotool", {"windowmove", panel, QString::number(left), QString::number(top)}), 0);
    };
    moveTo(kImageLeft + 100, kImageTop + 100);
    const QImage covered = ShotWhen([&](const QImage& s) { return Picture(s) != Picture(before); }, "expose-covered");
    EXPECT_NE(Picture(covered), Picture(before));
    moveTo(kPanelLeft, kPanelTop);
    const QImage after = ShotWhen([&](const QImage& s) { return Picture(s) == Picture(before); }, "expose-after");
    EXPECT_EQ(Picture(after), Picture(before));

    // The same while the movies run, at their slowest.
    SlowestPace();
    Click(kMoviesButton);
    QThread::msleep(1500);
    moveTo(kImageLeft + 100, kImageTop + 100);
    QThread::msleep(300);
    moveTo(kPanelLeft, kPanelTop);
    QThread::msleep(300);
    // Where the panel stood, the picture holds the scene's white, the axes' red or a
    // triangle's black or inverted colours: nothing of the panel's face is left behind.
    const QImage during = Shot("expose-during");
    const QRgb face = covered.pixel(kImageLeft + 150, kImageTop + 150) & 0xFFFFFF;
    int faceLeft = 0;
    for (int y = 100; y < 400; ++y)
        for (int x = 100; x < 330; ++x) faceLeft += ImagePixel(during, x, y) == face;
    EXPECT_EQ(faceLeft, 0);
    Click(kExitButton);
    EXPECT_EQ(ExitStatus(), 0);
}

namespace {

// A 16-bit screen, whose pixels the picture's do not match: the image paints through Qt.
class SixteenBitProgram : public SceneProgram {
protected:
    SixteenBitProgram() : SceneProgram(kScreenWidth, kScreenHeight, 16) {}
};

}  // namespace

TEST_F(SixteenBitProgram, TriangleShowsTheSceneThroughQt) {
    const QImage shot = StartWithScene("sixteen-bit");
    EXPECT_TRUE(SceneShown(shot));
    Click(kExitButton);
    EXPECT_EQ(ExitStatus(), 0);
}

namespace {

// A screen wide enough for the "Numbers" window beside the other two.
class WideScreenProgram : public SceneProgram {
protected:
    static constexpr int kWide = 1700;
    WideScreenProgram() : SceneProgram(kWide, kScreenHeight) {}
};

}  // namespace

TEST_F(WideScreenProgram, MShowsTheNumbersBesideTheOthersAndTheyFollowTheFrames) {
    StartWithScene("numbers-scene");
    ASSERT_EQ(Run("xdotool", {"key", "m"}), 0);  // the control panel is the active window
    QElapsedTimer clock;
    clock.start();
    while (!WindowShows("Numbers") && clock.elapsed() < 10000) QThread::msleep(50);
    ASSERT_TRUE(WindowShows("Numbers"));
    // Beside the drawing window: its outer right edge is column 263 + 508 = 771 at most.
    const QRect beside(kImageLeft + 508, kImageTop - 30, kWide - kImageLeft - 508, 300);
    const auto numbersArea = [&](const QImage& shot) { return shot.copy(beside); };
    const QImage before = Shot("numbers-before");
    const QRgb background = before.pixel(kWide - 1, kScreenHeight - 1);
    int drawn = 0;
    for (int y = beside.top(); y <= beside.bottom(); ++y)
        for (int x = beside.left(); x <= beside.right(); ++x) drawn += before.pixel(x, y) != background;
    EXPECT_GT(drawn, 10000) << "no window beside the drawing window";

    Click(kMoviesButton);
    QThread::msleep(2000);
    const QImage early = Shot("numbers-early");
    QThread::msleep(700);
    const QImage later = Shot("numbers-later");
    SaveReadmePicture(later, QRect(kImageLeft + 500, kImageTop, 485, 170), "numbers");
    EXPECT_NE(numbersArea(early), numbersArea(later)) << "the numbers stood still during the run";
    EXPECT_NE(numbersArea(early), numbersArea(before));
    Click(kExitButton);
    EXPECT_EQ(ExitStatus(), 0);
}

namespace {

// The kilobytes of the memory the X server reads the drawing window's pixels from, as the
// kernel counts them resident in the program; -1 where the program has none.
long SharedPixelsKilobytes(qint64 pid) {
    QFile maps(QString("/proc/%1/smaps").arg(pid));
    if (!maps.open(QIODevice::ReadOnly)) return -1;
    // A mapping's first line begins with its addresses; its counts follow, a line each.
    static const QRegularExpression mapping("^[0-9a-f]+-[0-9a-f]+ ");
    long kilobytes = -1;
    bool shared = false;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        if (mapping.match(QString::fromLatin1(line)).hasMatch()) shared = line.contains("geomovies-pixels");
        if (shared && line.startsWith("Rss:"))
            kilobytes = std::max(0L, kilobytes) + line.mid(4).trimmed().split(' ').front().toLong();
    }
    return kilobytes;
}

}  // namespace

// After the start and "Triangle", a second apart, the pixels of one 500 x 500 picture are
// all the shared memory holds (the picture's 32-bit pixels, 1 000 000 bytes); a movie at
// "max", whose frames come before the server can have told that it read the last one,
// brings in the other half.
TEST_F(SceneProgram, AtRestTheSharedPixelsHoldOnePictureAndAMovieBringsInTheOtherHalf) {
    Start();
    QThread::msleep(1000);
    Click(kTriangleButton);
    ASSERT_TRUE(SceneShown(ShotWhen(SceneShown, "rest-triangle")));
    constexpr long kPictureKilobytes = (500 * 500 * 4 + 4095) / 4096 * 4;
    const long atRest = SharedPixelsKilobytes(program.processId());
    ASSERT_GE(atRest, 0) << "no shared pixels";
    EXPECT_LE(atRest, kPictureKilobytes);
    Click(kMoviesButton);
    QThread::msleep(1500);
    EXPECT_GT(SharedPixelsKilobytes(program.processId()), kPictureKilobytes);
    Click(kExitButton);
    EXPECT_EQ(ExitStatus(), 0);
}
