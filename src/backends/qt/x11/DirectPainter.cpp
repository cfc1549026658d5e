/*
 * Draws a picture into a server-side pixmap and copies the finished rectangle from there to the
 * window. For checks that the window's pixel format matches before it makes a painter. Paint then
 * converts the changed parts, through shared memory or in banded image requests, and shows them
 * with one copy. The pixmap and the shared memory are both sized to the window and replaced
 * together when that size changes. Requests are carried out in the order they are sent, which the
 * freeing and copying here rely on.
 */
#include "DirectPainter.h"

#include <QGuiApplication>
#include <algorithm>
#include <cstdlib>
#include <xcb/shm.h>
#include <xcb/xcb.h>

#include "x11/RequestsDone.h"

namespace forms {

namespace {

constexpr int kRowsPerRequest = 32;
constexpr std::size_t kRequestHeaderBytes = 24;

struct TPixelMasks {
    std::uint32_t red, green, blue;
};
constexpr TPixelMasks kOurMasks{0xff0000, 0x00ff00, 0x0000ff};

// Null without an application object or on a platform other than X11. The destructor also uses it
// to tell whether its connection still stands.
xcb_connection_t* X11Connection() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// 24-bit pixels stored in 32-bit words, lowest byte first: exactly blue, green, red, pad.
bool SetupStoresOurPixels(const xcb_setup_t* setup) {
    if (setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST) return false;
    // The first format of depth 24 decides. A 32-bit pad adds nothing to rows of 32-bit pixels, so
    // they can be sent with no gaps between them.
    for (auto f = xcb_setup_pixmap_formats_iterator(setup); f.rem; xcb_format_next(&f))
        if (f.data->depth == 24) return f.data->bits_per_pixel == 32 && f.data->scanline_pad == 32;
    return false;
}

// A visual does not carry its own depth, so the search goes through the depth lists that hold the
// visuals. An id found in none of them counts as unfit.
bool VisualTakesOurPixels(const xcb_setup_t* setup, xcb_visualid_t visual) {
    for (auto s = xcb_setup_roots_iterator(setup); s.rem; xcb_screen_next(&s))
        for (auto d = xcb_screen_allowed_depths_iterator(s.data); d.rem; xcb_depth_next(&d))
            for (auto v = xcb_depth_visuals_iterator(d.data); v.rem; xcb_visualtype_next(&v))
                if (v.data->visual_id == visual)
                    return d.data->depth == 24 && v.data->_class == XCB_VISUAL_CLASS_TRUE_COLOR &&
                           v.data->red_mask == kOurMasks.red && v.data->green_mask == kOurMasks.green &&
                           v.data->blue_mask == kOurMasks.blue;
    return false;
}

bool WindowTakesOurPixels(xcb_connection_t* connection, xcb_window_t window) {
    const xcb_setup_t* setup = xcb_get_setup(connection);
    if (!SetupStoresOurPixels(setup)) return false;
    const auto cookie = xcb_get_window_attributes(connection, window);
    // This waits for the server's answer, a cost paid when a painter is made and not for each
    // frame.
    xcb_get_window_attributes_reply_t* attributes = xcb_get_window_attributes_reply(connection, cookie, nullptr);
    if (!attributes) return false;
    const bool fits = VisualTakesOurPixels(setup, attributes->visual);
    std::free(attributes);
    return fits;
}

std::uint32_t PixelOf(TColor c) { return RedOf(c) << 16 | GreenOf(c) << 8 | BlueOf(c); }

}  // namespace

bool TDirectPainter::PlatformAllows() { return X11Connection() != nullptr; }

std::unique_ptr<TDirectPainter> TDirectPainter::For(QWidget& widget) {
    xcb_connection_t* connection = X11Connection();
    if (!connection || widget.devicePixelRatioF() != 1.0) return nullptr;
    // winId() makes the native window if the widget has none yet.
    const auto window = static_cast<xcb_window_t>(widget.winId());
    if (!WindowTakesOurPixels(connection, window)) return nullptr;
    return std::unique_ptr<TDirectPainter>(new TDirectPainter(connection, window));
}

// The server states its limit in units of four bytes: 65535 units, the most without big requests,
// are 262140 bytes.
TDirectPainter::TDirectPainter(xcb_connection_t* connection, std::uint32_t window)
    : connection_(connection),
      window_(window),
      gc_(xcb_generate_id(connection)),
      maxRequestBytes_(std::size_t{4} * xcb_get_maximum_request_length(connection)) {
    // Otherwise each copy from the pixmap to the window would send an event back to the program.
    const std::uint32_t noExposures = 0;
    xcb_create_gc(connection_, gc_, window_, XCB_GC_GRAPHICS_EXPOSURES, &noExposures);
}

TDirectPainter::~TDirectPainter() {
    // At the end of the program the connection may be gone before the image.
    if (X11Connection() != connection_) return;
    // The detach has to go out while the connection is open; the destructor of shared_, which runs
    // after this body, only unmaps the program's side.
    if (shared_) shared_->Detach();
    if (backBuffer_) xcb_free_pixmap(connection_, backBuffer_);
    xcb_free_gc(connection_, gc_);
    xcb_flush(connection_);
}

void TDirectPainter::Paint(const TRows& rows, QSize picture, const std::vector<QRect>& changed, const QRegion& exposed,
                           const QRect& window, TColor background) {
    const std::uint32_t fill = PixelOf(background);
    if (shared_) shared_->BeginFrame();
    QRect shown;
    // The size starts out invalid, so the first Paint comes this way too. A fresh TSharedPixels
    // starts with an empty half and can be used without BeginFrame.
    if (backBufferSize_ != window.size()) {
        // A new buffer holds nothing yet: the whole picture goes in, and on the window.
        MakeBackBuffer(window.size());
        Put(rows, picture, window, fill);
        shown = window;
    } else {
        for (const QRect& part : changed)
            if (const QRect r = part & window; !r.isEmpty()) {
                Put(rows, picture, r, fill);
                // This grows to the bounding rectangle: 10 x 10 parts at (0, 0) and (50, 50) give
                // 60 x 60. The pixels between them are copied as well, which changes nothing, as
                // the back buffer already holds them.
                shown |= r;
            }
    }
    if (shared_) shared_->EndFrame();
    // The frame's changes in one request, so that no reader sees part of them.
    if (!shown.isEmpty()) Show(shown);
    // Exposed parts that the frame's own copy covered are left out; the others need no conversion.
    for (const QRect& part : exposed)
        if (const QRect r = part & window; !r.isEmpty() && !shown.contains(r)) Show(r);
    // xcb may keep requests in its own buffer until told to send them.
    xcb_flush(connection_);
}

void TDirectPainter::MakeBackBuffer(QSize size) {
    if (backBuffer_) xcb_free_pixmap(connection_, backBuffer_);
    backBuffer_ = xcb_generate_id(connection_);
    xcb_create_pixmap(connection_, 24, backBuffer_, window_, static_cast<std::uint16_t>(size.width()),
                      static_cast<std::uint16_t>(size.height()));
    backBufferSize_ = size;
    // The old segment is detached after the requests that read it were sent, so the server
    // finishes those first. The assignment below then unmaps the old memory here, and may leave
    // null, which makes Put send the pixels in requests.
    if (shared_) shared_->Detach();
    TRequestsDone& done = TRequestsDone::Of(*qGuiApp, connection_);
    shared_ = TSharedPixels::For(connection_, done, static_cast<std::size_t>(size.width()) * size.height());
}

void TDirectPainter::Show(const QRect& part) {
    xcb_copy_area(connection_, backBuffer_, window_, gc_, static_cast<std::int16_t>(part.left()),
                  static_cast<std::int16_t>(part.top()), static_cast<std::int16_t>(part.left()),
                  static_cast<std::int16_t>(part.top()), static_cast<std::uint16_t>(part.width()),
                  static_cast<std::uint16_t>(part.height()));
}

// Into the back buffer, in bands that fit one request even without big requests.
void TDirectPainter::Put(const TRows& rows, QSize picture, const QRect& part, std::uint32_t background) {
    if (shared_)
        if (const auto at = shared_->Room(static_cast<std::size_t>(part.width()) * part.height()))
            return PutShared(rows, picture, part, background, *at);
    const std::size_t rowBytes = sizeof(std::uint32_t) * part.width();
    // With 262140 bytes a request, a part 1000 pixels wide could have 65 rows and is held to 32,
    // while one 4000 wide gets 16. The part must not be empty, since its row size divides here.
    const int fitting = static_cast<int>((maxRequestBytes_ - kRequestHeaderBytes) / rowBytes);
    const int bandRows = std::clamp(fitting, 1, kRowsPerRequest);
    for (int top = part.top(); top <= part.bottom(); top += bandRows) {
        // bottom() is the last row itself, hence the + 1: 70 rows in bands of 32 go as 32, 32 and
        // 6.
        const QRect band(part.left(), top, part.width(), std::min(bandRows, part.bottom() + 1 - top));
        // Grown only: every word of the band is written before it is sent.
        const std::size_t words = static_cast<std::size_t>(band.width()) * band.height();
        if (pixels_.size() < words) pixels_.resize(words);
        ConvertInto(rows, picture, band, background, pixels_.data());
        // xcb has copied or written out the data by the time this returns, so the next band may
        // overwrite pixels_.
        xcb_put_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, backBuffer_, gc_, band.width(), band.height(),
                      band.left(), band.top(), 0, 24, static_cast<std::uint32_t>(words * sizeof(std::uint32_t)),
                      reinterpret_cast<const std::uint8_t*>(pixels_.data()));
    }
}

// The whole part in one request that carries only where its pixels lie in the shared memory.
void TDirectPainter::PutShared(const TRows& rows, QSize picture, const QRect& part, std::uint32_t background,
                               std::size_t at) {
    // The pixels must be in place before the request goes out, as the server may read them at any
    // time after that.
    ConvertInto(rows, picture, part, background, shared_->At(at));
    const auto width = static_cast<std::uint16_t>(part.width()), height = static_cast<std::uint16_t>(part.height());
    // The request describes the part as an image of its own, so the source starts at 0, 0. The
    // offset is in bytes while at counts words: word 1000 is byte 4000.
    const xcb_void_cookie_t put = xcb_shm_put_image(
        connection_, backBuffer_, gc_, width, height, 0, 0, width, height, static_cast<std::int16_t>(part.left()),
        static_cast<std::int16_t>(part.top()), 24, XCB_IMAGE_FORMAT_Z_PIXMAP, 0, shared_->Segment(),
        static_cast<std::uint32_t>(at * sizeof(std::uint32_t)));
    // Without this record a later frame could write over the half while the server still reads it.
    shared_->Reads(put.sequence);
}

// The part's pixels, row after row, into to; where the picture does not reach, the background.
void TDirectPainter::ConvertInto(const TRows& rows, QSize picture, const QRect& part, std::uint32_t background,
                                 std::uint32_t* to) {
    const QRect held = part & QRect(QPoint(0, 0), picture);
    const std::size_t size = static_cast<std::size_t>(part.width()) * part.height();
    // The fill covers the whole part and the picture then goes over it. For a part 100 wide and a
    // picture 80 wide, both from 0, each row takes 80 words and the stride skips the other 20,
    // which keep the background.
    if (held != part) std::fill(to, to + size, background);
    if (held.isEmpty()) return;
    rows(held, to + static_cast<std::size_t>(held.top() - part.top()) * part.width() + (held.left() - part.left()),
         part.width());
}

}  // namespace forms
