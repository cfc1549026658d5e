// Which zoom keeps the windows on the screen, and how far they move for it.
#include <gtest/gtest.h>

#include "forms/Zoom.h"

namespace {

// The two windows' designs together: from (38, 106) to (771, 634).
const QRect kGroup(38, 106, 733, 528);

struct Case {
    int requested;
    QRect free;
    int zoom;
    QPoint offset;
    bool problem;
};

}  // namespace

TEST(ZoomFit, TheGroupMovesUpAndLeftOnlyAsFarAsItMustAndAZoomTooLargeGivesWay) {
    const Case cases[] = {
        {1, QRect(0, 0, 800, 600), 1, {}, false},           // no zoom: nothing moves, even off the screen
        {2, QRect(0, 0, 1920, 1080), 2, {0, -94}, false},   // the projector: up until the bottom fits
        {2, QRect(0, 0, 2560, 1440), 2, {}, false},         // room enough: nothing moves
        {2, QRect(0, 30, 1920, 1080), 2, {0, -79}, false},  // a panel on top: the free area starts lower
        {3, QRect(0, 0, 1920, 1080), 2, {0, -94}, true},    // too wide at 3: the largest that fits
        {2, QRect(0, 0, 1366, 768), 1, {}, true},           // a laptop: no zoom at all fits
        {4, QRect(0, 0, 3840, 2160), 4, {0, -94}, false},   // 4K at 4
        {2, QRect(0, 0, 1500, 1300), 2, {-21, 0}, false},   // a tall narrow screen: left only
    };
    for (const Case& c : cases) {
        const forms::TZoomFit fit = forms::FitZoom(c.requested, kGroup, c.free);
        EXPECT_EQ(fit.zoom, c.zoom) << c.requested << " on " << c.free.width() << "x" << c.free.height();
        EXPECT_EQ(fit.offset, c.offset) << c.requested << " on " << c.free.width() << "x" << c.free.height();
        EXPECT_EQ(!fit.problem.isEmpty(), c.problem) << fit.problem.toStdString();
        if (fit.zoom > 1) {
            const QRect moved = kGroup.translated(fit.offset);
            const QRect zoomed(moved.topLeft() * fit.zoom, moved.size() * fit.zoom);
            EXPECT_TRUE(c.free.contains(zoomed)) << c.requested << " on " << c.free.width() << "x" << c.free.height();
        }
    }
}
