// Maps in a row through the real executable's --triangle and --at: the order shows in the last
// frame's pixels, a map and then its inverse end on the base triangle's pixels, and frame K of
// map I is the map's own frame K after the maps before it.
#include <QImage>
#include <gtest/gtest.h>

#include "support/DesktopProgram.h"
#include "support/RunProgram.h"

namespace {

QImage Png(const QStringList& arguments) {
    testprogram::TScratch scratch;
    const QString file = QString::fromStdString((scratch / "picture.png").string());
    const testprogram::TRun run = testprogram::RunGeomovies(QStringList{"--triangle", file} + arguments);
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    return QImage(file, "png").convertToFormat(QImage::Format_RGB32);
}

const QStringList kQuarterTurn{"--map", "0,-1,1,0"}, kMirrorInX{"--map", "1,0,0,-1"};

}  // namespace

TEST(ChainPictures, ReflectingThenTurningIsNotTurningThenReflecting) {
    const QImage turnThenMirror = Png(kQuarterTurn + kMirrorInX + QStringList{"--at", "map:2:60"});
    const QImage mirrorThenTurn = Png(kMirrorInX + kQuarterTurn + QStringList{"--at", "map:2:60"});
    EXPECT_NE(turnThenMirror, mirrorThenTurn);
    // Each is the single map that the product is: the reflections in y = −x and in y = x.
    EXPECT_EQ(turnThenMirror, Png({"--map", "0,-1,-1,0", "--at", "map:60"}));
    EXPECT_EQ(mirrorThenTurn, Png({"--map", "0,1,1,0", "--at", "map:60"}));
}

TEST(ChainPictures, AMapThenItsInverseEndsOnTheBaseTriangle) {
    const QImage base = Png({});
    for (const QStringList& path : {QStringList{}, QStringList{"--path", "turning"}}) {
        SCOPED_TRACE(path.join(' ').toStdString());
        EXPECT_EQ(
            Png(QStringList{"--map", "3/7,2,-5,1/3", "--map", "7/213,-14/71,35/71,3/71", "--at", "map:2:60"} + path),
            base);
    }
}

// The second map's first frame continues from the first map's last: the shear's first step
// after the half turn is the half turn followed by (1, 1/30; 0, 1).
TEST(ChainPictures, AMapsFramesStartWhereTheMapBeforeLeftTheTriangle) {
    const QImage second = Png({"--map", "-1,0,0,-1", "--map", "1,2,0,1", "--at", "map:2:1"});
    EXPECT_EQ(second, Png({"--map", "-1,-1/30,0,-1", "--at", "map:60"}));
    EXPECT_NE(second, Png({"--map", "-1,0,0,-1", "--at", "map:60"}));
}
