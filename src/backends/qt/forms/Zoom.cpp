/*
 * Sets Qt's scale factor through the environment and works out how large a zoom the screen can
 * hold. FitZoom lowers the zoom asked for until the group fits the free area, then shifts the
 * group back inside it. FreeScreenArea can supply that area over a short X11 connection of its
 * own, since it runs before Qt has one.
 */
#include "Zoom.h"

#include <QByteArray>
#include <cstdlib>
#include <xcb/xcb.h>

namespace forms {

void UseZoom(int factor) {
    if (factor > 1) qputenv("QT_SCALE_FACTOR", QByteArray::number(factor));
}

namespace {

bool Fits(int zoom, const QRect& group, const QRect& free) {
    return group.width() * zoom <= free.width() && group.height() * zoom <= free.height();
}

// How far to move one edge back, in unzoomed pixels rounded away from zero, so that the
// zoomed group ends inside the free area; never so far that it begins before it.
int Back(int begin, int end, int freeBegin, int freeEnd, int zoom) {
    // For an edge pair 100 to 500, a free range 0 to 1900 and zoom 4, the end lands at 2000, 100
    // too far, with room for 400: the result is -25, and 475 * 4 is 1900.
    const int over = end * zoom - freeEnd;
    if (over <= 0) return 0;
    const int room = begin * zoom - freeBegin;
    const int move = std::min(over, std::max(room, 0));
    return -((move + zoom - 1) / zoom);
}

}  // namespace

TZoomFit FitZoom(int requested, const QRect& group, const QRect& free) {
    if (requested <= 1) return {requested, {}, {}};
    // A group of 800 x 600 on 1920 x 1200 free pixels, asked for at 3, would be 2400 wide, so it
    // gets 2. The search stops at 1 whether or not the group fits there.
    int zoom = requested;
    while (zoom > 1 && !Fits(zoom, group, free)) --zoom;
    TZoomFit fit{zoom, {}, {}};
    if (zoom != requested)
        fit.problem = QStringLiteral("--zoom %1 does not fit the screen's %2 x %3 free pixels; using --zoom %4")
                          .arg(requested)
                          .arg(free.width())
                          .arg(free.height())
                          .arg(zoom);
    if (zoom > 1)
        fit.offset = {Back(group.left(), group.left() + group.width(), free.left(), free.left() + free.width(), zoom),
                      Back(group.top(), group.top() + group.height(), free.top(), free.top() + free.height(), zoom)};
    return fit;
}

namespace {

// The first desktop's work area as the window manager announces it, if it does.
std::optional<QRect> WorkArea(xcb_connection_t* connection, xcb_window_t root) {
    static const char name[] = "_NET_WORKAREA";
    // The 1 asks for the atom only if it already exists, so looking it up creates nothing on the
    // server.
    xcb_intern_atom_reply_t* atom =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, sizeof name - 1, name), nullptr);
    if (!atom) return std::nullopt;
    const xcb_atom_t workArea = atom->atom;
    std::free(atom);
    if (workArea == XCB_ATOM_NONE) return std::nullopt;
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, root, workArea, XCB_ATOM_CARDINAL, 0, 4), nullptr);
    std::optional<QRect> area;
    // A property that is not set comes back with format 0; four 32-bit values take 16 bytes.
    if (reply && reply->format == 32 && xcb_get_property_value_length(reply) >= 16) {
        const auto* v = static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
        area = QRect(static_cast<int>(v[0]), static_cast<int>(v[1]), static_cast<int>(v[2]), static_cast<int>(v[3]));
    }
    std::free(reply);
    return area;
}

}  // namespace

std::optional<QRect> FreeScreenArea() {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && !platform.startsWith("xcb")) return std::nullopt;
    if (qEnvironmentVariableIsEmpty("DISPLAY")) return std::nullopt;
    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
    std::optional<QRect> area;
    // xcb_connect returns an object even when it fails, so the error is checked here and the
    // disconnect runs either way.
    if (!xcb_connection_has_error(connection)) {
        auto screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
        for (int i = 0; i < screenNumber && screens.rem; ++i) xcb_screen_next(&screens);
        if (screens.rem) {
            const xcb_screen_t& screen = *screens.data;
            const QRect whole(0, 0, screen.width_in_pixels, screen.height_in_pixels);
            const std::optional<QRect> work = WorkArea(connection, screen.root);
            area = work && !work->isEmpty() ? *work & whole : whole;
        }
    }
    xcb_disconnect(connection);
    return area;
}

}  // namespace forms
