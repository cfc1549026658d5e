// Where the windows stand on a desktop with a window manager (openbox), which draws frames
// of its own: "Numbers" beside the others and covering none, and zoomed windows that stay
// on the screen.
#include "RealProgram.h"
#include "support/RunProgram.h"

#include <QTemporaryDir>

using namespace realdisplay;

namespace {

class DesktopProgram : public RealProgram, public ::testing::WithParamInterface<QSize> {
protected:
    DesktopProgram() : RealProgram(GetParam().width(), GetParam().height()) {}
    QRect Screen() const { return QRect(QPoint(0, 0), GetParam()); }
    // A click on the control panel at a point of its design, wherever the panel stands and
    // however large it is shown.
    void ClickPanel(QPoint designed, int zoom = 1) const {
        const QPoint at = FramedPlaceOf("Control Panel").client.topLeft() + zoom * designed;
        ASSERT_EQ(Run("xdotool", {"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "1"}), 0);
    }
    // Waits until the window shows with the frame its window manager gave it.
    WindowPlace FramedPlaceOf(const char* title) const {
        QElapsedTimer clock;
        clock.start();
        WindowPlace place = PlaceOf(title);
        while ((place.frame == place.client || !WindowShows(title)) && clock.elapsed() < 10000) {
            QThread::msleep(50);
            place = PlaceOf(title);
        }
        return place;
    }
};

constexpr QPoint kTriangleCentre{7 + 36, 7 + 13}, kExitCentre{7 + 36, 72 + 13};

std::string ScreenName(const ::testing::TestParamInfo<QSize>& info) {
    return std::to_string(info.param.width()) + "x" + std::to_string(info.param.height());
}

std::string Describe(const char* name, const QRect& r) {
    return std::string(name) + " " + std::to_string(r.left()) + "," + std::to_string(r.top()) + " " +
           std::to_string(r.width()) + "x" + std::to_string(r.height());
}

}  // namespace

using NumbersPlacement = DesktopProgram;

TEST_P(NumbersPlacement, NumbersStandsInsideTheScreenAndNoFrameOverlapsAnother) {
    StartWindowManager();
    Start();
    ASSERT_EQ(Run("xdotool", {"key", "m"}), 0);  // the control panel is the active window
    const std::vector<const char*> titles{"Control Panel", "Movies", "Numbers"};
    std::vector<QRect> frames;
    for (const char* title : titles) frames.push_back(FramedPlaceOf(title).frame);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        EXPECT_FALSE(frames[i].isEmpty()) << titles[i];
        EXPECT_TRUE(Screen().contains(frames[i])) << Describe(titles[i], frames[i]);
        for (std::size_t j = i + 1; j < frames.size(); ++j)
            EXPECT_FALSE(frames[i].intersects(frames[j]))
                << Describe(titles[i], frames[i]) << " and " << Describe(titles[j], frames[j]);
    }
    ClickPanel(kExitCentre);
    EXPECT_EQ(ExitStatus(), 0);
}

INSTANTIATE_TEST_SUITE_P(Screens, NumbersPlacement, ::testing::Values(QSize(1280, 1024), QSize(1024, 768)), ScreenName);

using ZoomedPlacement = DesktopProgram;

// A projector's 1920 x 1080 at --zoom 2: the group moves up until it fits, and the picture
// is still the program's, each pixel a 2 x 2 block.
TEST_P(ZoomedPlacement, ZoomedWindowsStayOnTheScreenWithThePictureInExactBlocks) {
    const QTemporaryDir dir;
    const QString exported = dir.filePath("triangle.png");
    ASSERT_EQ(testprogram::RunGeomovies({"--triangle", exported}).status, 0);
    const QImage picture = QImage(exported).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(picture.size(), QSize(500, 500));

    StartWindowManager();
    Start({"--zoom", "2"});
    const WindowPlace panel = FramedPlaceOf("Control Panel");
    const WindowPlace drawing = FramedPlaceOf("Movies");
    EXPECT_TRUE(Screen().contains(panel.frame)) << Describe("Control Panel", panel.frame);
    EXPECT_TRUE(Screen().contains(drawing.frame)) << Describe("Movies", drawing.frame);
    ASSERT_EQ(drawing.client.size(), QSize(1000, 1000));

    ClickPanel(kTriangleCentre, 2);
    const auto shown = [&](const QImage& shot) {
        return shot.copy(drawing.client).convertToFormat(QImage::Format_RGB32);
    };
    const QImage expected = picture.scaled(1000, 1000);  // nearest pixel: 2 x 2 blocks
    const QImage shot = ShotWhen([&](const QImage& s) { return !s.isNull() && shown(s) == expected; }, "zoom-2");
    EXPECT_TRUE(shown(shot) == expected) << "the zoomed picture differs from the exported one in 2 x 2 blocks";
    ClickPanel(kExitCentre, 2);
    EXPECT_EQ(ExitStatus(), 0);
}

INSTANTIATE_TEST_SUITE_P(Projector, ZoomedPlacement, ::testing::Values(QSize(1920, 1080)), ScreenName);
