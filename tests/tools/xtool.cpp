// A small X helper for the real-display tests: asks a window to close as its close box
// would (WM_DELETE_WINDOW), and saves the screen as a PNG. xdotool does the clicks.
// Qt first: Xlib's macros (Status, CursorShape, ...) clash with Qt's names.
#include <QImage>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

Window FindByName(Display* display, Window window, const std::string& name) {
    char* title = nullptr;
    if (XFetchName(display, window, &title) && title) {
        const bool match = name == title;
        XFree(title);
        if (match) return window;
    }
    Window root, parent, *children = nullptr;
    unsigned count = 0;
    Window found = 0;
    if (XQueryTree(display, window, &root, &parent, &children, &count)) {
        for (unsigned i = 0; i < count && !found; ++i) found = FindByName(display, children[i], name);
        if (children) XFree(children);
    }
    return found;
}

int Close(Display* display, const std::string& name) {
    const Window window = FindByName(display, DefaultRootWindow(display), name);
    if (!window) {
        std::fprintf(stderr, "xtool: no window named '%s'\n", name.c_str());
        return 1;
    }
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XSync(display, False);
    return 0;
}

int Shot(Display* display, const char* path) {
    const Window root = DefaultRootWindow(display);
    XWindowAttributes attributes;
    XGetWindowAttributes(display, root, &attributes);
    XImage* shot = XGetImage(display, root, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    if (!shot) return 1;
    QImage image(attributes.width, attributes.height, QImage::Format_RGB32);
    // Each channel scaled to 0..255 from however many bits the screen gives it.
    const auto channel = [](unsigned long pixel, unsigned long mask) {
        const int shift = __builtin_ctzl(mask);
        return static_cast<int>(((pixel & mask) >> shift) * 255 / (mask >> shift));
    };
    for (int y = 0; y < attributes.height; ++y)
        for (int x = 0; x < attributes.width; ++x) {
            const unsigned long p = XGetPixel(shot, x, y);
            image.setPixel(x, y, qRgb(channel(p, shot->red_mask), channel(p, shot->green_mask),
                                      channel(p, shot->blue_mask)));
        }
    XDestroyImage(shot);
    return image.save(path) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 || (std::strcmp(argv[1], "close") != 0 && std::strcmp(argv[1], "shot") != 0)) {
        std::fprintf(stderr, "usage: xtool close <window title> | xtool shot <file.png>\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "xtool: cannot open the display\n");
        return 1;
    }
    const int status = std::strcmp(argv[1], "close") == 0 ? Close(display, argv[2]) : Shot(display, argv[2]);
    XCloseDisplay(display);
    return status;
}
