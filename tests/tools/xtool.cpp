// A small X helper for the real-display tests: asks a window to close as its close box
// would (WM_DELETE_WINDOW), tells where a window and its frame stand, saves the screen as a
// PNG, and watches a part of the screen as
// fast as the server lets it, checking that every picture seen there is one of a given
// animation's. xdotool does the clicks.
// Qt first: Xlib's macros (Status, CursorShape, ...) clash with Qt's names.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QImageReader>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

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
            image.setPixel(x, y,
                           qRgb(channel(p, shot->red_mask), channel(p, shot->green_mask), channel(p, shot->blue_mask)));
        }
    XDestroyImage(shot);
    return image.save(path) ? 0 : 1;
}

// Prints where a window stands on the screen: its frame, as the window manager says it
// drew it (_NET_FRAME_EXTENTS), and its client area.
int Frame(Display* display, const std::string& name) {
    const Window window = FindByName(display, DefaultRootWindow(display), name);
    if (!window) {
        std::fprintf(stderr, "xtool: no window named '%s'\n", name.c_str());
        return 1;
    }
    XWindowAttributes attributes;
    XGetWindowAttributes(display, window, &attributes);
    int x = 0, y = 0;
    Window child;
    XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child);
    long extents[4] = {0, 0, 0, 0};  // left, right, top, bottom
    Atom type;
    int format;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, XInternAtom(display, "_NET_FRAME_EXTENTS", False), 0, 4, False, XA_CARDINAL,
                           &type, &format, &count, &after, &data) == Success &&
        data && count == 4)
        for (int i = 0; i < 4; ++i) extents[i] = reinterpret_cast<long*>(data)[i];
    if (data) XFree(data);
    std::printf("frame %ld %ld %ld %ld client %d %d %d %d\n", x - extents[0], y - extents[2],
                attributes.width + extents[0] + extents[1], attributes.height + extents[2] + extents[3], x, y,
                attributes.width, attributes.height);
    return 0;
}

// A picture's 24-bit pixels, row after row, whatever the fourth byte of each word holds.
using Pixels = std::vector<std::uint32_t>;

std::size_t HashOf(const Pixels& p) {
    return std::hash<std::string_view>{}(
        std::string_view(reinterpret_cast<const char*>(p.data()), p.size() * sizeof(std::uint32_t)));
}

Pixels PixelsOf(const QImage& frame) {
    const QImage rgb = frame.convertToFormat(QImage::Format_RGB32);
    Pixels p;
    p.reserve(static_cast<std::size_t>(rgb.width()) * rgb.height());
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) p.push_back(row[x] & 0xFFFFFF);
    }
    return p;
}

// Only on a 24-bit screen whose pixels are 32-bit words of blue, green, red.
Pixels PixelsOf(const XImage& grab) {
    Pixels p;
    p.reserve(static_cast<std::size_t>(grab.width) * grab.height);
    for (int y = 0; y < grab.height; ++y) {
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(grab.data + static_cast<std::size_t>(y) * grab.bytes_per_line);
        for (int x = 0; x < grab.width; ++x) p.push_back(row[x] & 0xFFFFFF);
    }
    return p;
}

QImage ImageOf(const Pixels& p, int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.setPixel(x, y, 0xFF000000u | p[static_cast<std::size_t>(y) * width + x]);
    return image;
}

// Says "watching" once it has the animation, then grabs the rectangle again and again until
// it shows the animation's last picture, or for at most the given time. Every grab must equal a picture of the animation; the first that
// does not is saved. Exit status 3 if any did not.
int Watch(Display* display, const char* animation, int left, int top, int width, int height, double seconds,
          const char* unheldPath) {
    std::unordered_set<std::size_t> held;
    std::size_t final = 0;
    QImageReader reader(QString::fromLocal8Bit(animation));
    for (QImage frame = reader.read(); !frame.isNull(); frame = reader.read()) {
        if (frame.width() != width || frame.height() != height) {
            std::fprintf(stderr, "xtool: the animation's pictures are %dx%d\n", frame.width(), frame.height());
            return 1;
        }
        final = HashOf(PixelsOf(frame));
        held.insert(final);
    }
    if (held.empty()) {
        std::fprintf(stderr, "xtool: no pictures in %s\n", animation);
        return 1;
    }
    // Loading the animation can take longer than a whole run on a busy machine: whoever
    // starts the run waits for this line.
    std::printf("watching\n");
    std::fflush(stdout);
    const Window root = DefaultRootWindow(display);
    long grabs = 0, changes = 0, unheld = 0;
    std::size_t last = 0;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < seconds * 1000) {
        XImage* grab = XGetImage(display, root, left, top, width, height, AllPlanes, ZPixmap);
        if (!grab) return 1;
        if (grab->bits_per_pixel != 32) {
            std::fprintf(stderr, "xtool: watch needs a screen of 32-bit pixels\n");
            XDestroyImage(grab);
            return 1;
        }
        const Pixels pixels = PixelsOf(*grab);
        XDestroyImage(grab);
        ++grabs;
        const std::size_t hash = HashOf(pixels);
        if (hash == last) continue;
        last = hash;
        ++changes;
        if (hash == final) break;
        if (held.count(hash)) continue;
        if (unheld++ == 0) ImageOf(pixels, width, height).save(QString::fromLocal8Bit(unheldPath));
    }
    std::printf("grabs %ld, changes %ld, not held %ld\n", grabs, changes, unheld);
    return unheld == 0 ? 0 : 3;
}

constexpr const char* kUsage =
    "usage: xtool close <window title> | xtool frame <window title> | xtool shot <file.png> |\n"
    "       xtool watch <animation.gif> <left> <top> <width> <height> <most seconds> <unheld.png>\n";

}  // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    const bool known = (argc == 3 && (command == "close" || command == "frame" || command == "shot")) ||
                       (argc == 9 && command == "watch");
    if (!known) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    QCoreApplication app(argc, argv);  // for the image reader's plugins
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "xtool: cannot open the display\n");
        return 1;
    }
    int status = 0;
    if (command == "close") status = Close(display, argv[2]);
    else if (command == "frame") status = Frame(display, argv[2]);
    else if (command == "shot") status = Shot(display, argv[2]);
    else
        status = Watch(display, argv[2], std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]), std::atoi(argv[6]),
                       std::atof(argv[7]), argv[8]);
    XCloseDisplay(display);
    return status;
}
