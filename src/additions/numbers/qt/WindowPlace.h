#pragma once
// Where a new window goes beside windows already on the screen: the first of a few places
// next to them where its frame fits whole, inside the screen's free area and over none of
// them; where none does, the place that shows the most of it, the window made smaller.
#include <QMargins>
#include <QRect>
#include <QSize>
#include <vector>

namespace additions::numbers {

// others: the frames of the windows on the screen, the one to stand beside first. frame: how
// far the window manager's frame reaches beyond a client. Returns the client's geometry.
QRect PlaceBeside(const std::vector<QRect>& others, QMargins frame, QSize client, const QRect& screen);

}  // namespace additions::numbers
