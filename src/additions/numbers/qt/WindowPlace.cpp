#include "WindowPlace.h"

#include <algorithm>

namespace additions::numbers {

namespace {

// The places tried, in order: right of the first window at its top, below all of them at
// their left, and right of or below each one.
std::vector<QPoint> Candidates(const std::vector<QRect>& others) {
    QRect group;
    for (const QRect& r : others) group |= r;
    std::vector<QPoint> places{{others.front().right() + 1, others.front().top()}, {group.left(), group.bottom() + 1}};
    for (const QRect& r : others) {
        places.emplace_back(r.right() + 1, r.top());
        places.emplace_back(r.left(), r.bottom() + 1);
    }
    return places;
}

// The part of a frame at that place that stays on the screen and clear of the others:
// a window to the right cuts its width, one below cuts its height.
QRect RoomAt(QPoint place, QSize frameSize, const std::vector<QRect>& others, const QRect& screen) {
    QRect room = QRect(place, frameSize) & screen;
    if (room.topLeft() != place) return {};
    for (const QRect& other : others) {
        if (!room.intersects(other)) continue;
        if (other.left() > place.x()) room.setRight(other.left() - 1);
        else if (other.top() > place.y()) room.setBottom(other.top() - 1);
        else return {};
    }
    return room;
}

long Area(const QRect& r) { return r.isEmpty() ? 0 : static_cast<long>(r.width()) * r.height(); }

}  // namespace

QRect PlaceBeside(const std::vector<QRect>& others, QMargins frame, QSize client, const QRect& screen) {
    const QSize frameSize = client.grownBy(frame);
    if (others.empty()) return QRect(screen.topLeft(), frameSize).marginsRemoved(frame);
    QRect best;
    for (const QPoint& place : Candidates(others)) {
        const QRect room = RoomAt(place, frameSize, others, screen);
        if (room.size() == frameSize) return room.marginsRemoved(frame);
        if (Area(room) > Area(best)) best = room;
    }
    // Nowhere whole: the biggest room, or the screen's corner if there is none at all.
    if (best.isEmpty()) best = QRect(screen.topLeft(), frameSize.boundedTo(screen.size()));
    return best.marginsRemoved(frame);
}

}  // namespace additions::numbers
