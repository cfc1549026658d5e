#pragma once
// Shows every window N times larger through Qt's own scaling: each picture pixel becomes an
// N x N block and the system draws the controls' texts at that scale. Call it before the
// application object exists.
//
// A zoomed group of windows must stay on the screen: it keeps its layout, but moves up and
// left as far as needed to lie inside the screen's free area, and a zoom at which it cannot
// fit at all gives way to the largest that does.
#include <QPoint>
#include <QRect>
#include <QString>
#include <optional>

namespace forms {

constexpr int kLargestZoom = 4;

void UseZoom(int factor);

struct TZoomFit {
    int zoom;         // the zoom to use
    QPoint offset;    // how far the windows' designed places move, in unzoomed pixels
    QString problem;  // why the zoom asked for could not be used; empty if it could
};

// group: the windows' designed outer bounds together. free: the screen's free area in
// device pixels. Without a zoom nothing moves.
TZoomFit FitZoom(int requested, const QRect& group, const QRect& free);
// The free area of the screen the windows will open on, asked of the window system before
// the application exists; none where that cannot be told (no X11 display).
std::optional<QRect> FreeScreenArea();

}  // namespace forms
