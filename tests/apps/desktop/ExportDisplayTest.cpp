// The drawing window's context menu on a real X server, and an export with no display at all.
#include "RealProgram.h"
#include "support/DesignPicture.h"
#include "support/RunProgram.h"

#include <QTemporaryDir>

using namespace realdisplay;

namespace {

// Where the right button is pressed: a white part of the picture, away from the axes.
constexpr int kMenuX = 330, kMenuY = 80;

bool SceneShown(const QImage& shot) {
    if (shot.isNull()) return false;
    for (const designpicture::Pixel& p : designpicture::kTriangle)
        if (ImagePixel(shot, p.first, p.second) != Rgb(0, 0, 0)) return false;
    return true;
}

// A menu stands below and right of the pointer, with its entries' text: many pixels there
// differ from the picture.
int ChangedBelowThePointer(const QImage& shot, const QImage& scene) {
    int changed = 0;
    for (int y = kMenuY + 2; y < kMenuY + 60; ++y)
        for (int x = kMenuX + 2; x < kMenuX + 160; ++x) changed += ImagePixel(shot, x, y) != ImagePixel(scene, x, y);
    return changed;
}

}  // namespace

TEST_F(RealProgram, TheRightButtonOpensTheDrawingWindowsMenu) {
    Start();
    Click(kTriangleButton);
    const QImage scene = ShotWhen(SceneShown, "menu-before");
    ASSERT_TRUE(SceneShown(scene));
    ASSERT_EQ(Run("xdotool", {"mousemove", QString::number(kImageLeft + kMenuX), QString::number(kImageTop + kMenuY),
                              "click", "3"}),
              0);
    // The three entries' text alone covers more than this.
    constexpr int kEntriesText = 600;
    const QImage open =
        ShotWhen([&](const QImage& shot) { return ChangedBelowThePointer(shot, scene) > kEntriesText; }, "menu-open");
    EXPECT_GT(ChangedBelowThePointer(open, scene), kEntriesText);
    ASSERT_EQ(Run("xdotool", {"key", "Escape"}), 0);
    // An open menu holds the pointer: a click before it has gone would only close it, as on
    // any desktop, and a slow machine may still be closing it.
    const QImage closed =
        ShotWhen([&](const QImage& shot) { return ChangedBelowThePointer(shot, scene) == 0; }, "menu-closed");
    ASSERT_EQ(ChangedBelowThePointer(closed, scene), 0);
    Click(kExitButton);
    EXPECT_EQ(ExitStatus(), 0);
}

TEST(ExportWithoutDisplay, MoviesIsWrittenWithNoDisplayAtAll) {
    const QTemporaryDir dir;
    const QString path = dir.filePath("movies.gif");
    const testprogram::TRun run = testprogram::RunGeomovies({"--movies", path});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    EXPECT_TRUE(QFile::exists(path));
}
