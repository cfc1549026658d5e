// Where "Numbers" goes beside the other two windows, on screens of every usual size.
#include <gtest/gtest.h>

#include "numbers/qt/WindowPlace.h"

namespace {

// The frames openbox gives the drawing window and the control panel, and its frame's reach.
const std::vector<QRect> kOthers{QRect(263, 106, 502, 526), QRect(38, 106, 219, 191)};
const QMargins kFrame(1, 20, 1, 5);
const QSize kClient(485, 192);

}  // namespace

TEST(WindowPlace, BesideWhereThereIsRoomBelowWhereNotSmallerOnlyWhereNothingElseFits) {
    struct Case {
        QSize screen;
        QPoint clientAt;
        bool whole;
    };
    const Case cases[] = {
        {{1700, 1000}, {766, 126}, true},  // right of the drawing window, at its top
        {{1280, 1024}, {766, 126}, true},  // just room enough on the right
        {{1100, 1024}, {39, 652}, true},   // below both
        {{1024, 768}, {39, 652}, false},   // below both, shorter, with scroll bars
    };
    for (const Case& c : cases) {
        const QRect screen(QPoint(0, 0), c.screen);
        const QRect client = additions::numbers::PlaceBeside(kOthers, kFrame, kClient, screen);
        const QRect frame = client.marginsAdded(kFrame);
        const std::string on = std::to_string(c.screen.width()) + "x" + std::to_string(c.screen.height());
        EXPECT_EQ(client.topLeft(), c.clientAt) << on;
        EXPECT_EQ(client.size() == kClient, c.whole) << on;
        EXPECT_TRUE(screen.contains(frame)) << on;
        for (const QRect& other : kOthers) EXPECT_FALSE(frame.intersects(other)) << on;
    }
}
