#pragma once
// Puts parts of a picture straight into the image's own X11 window, bypassing Qt's backing
// store. Through the backing store every frame costs a round trip to the X server and a
// wake-up of Qt's X event thread, several times what drawing the frame costs; here a frame
// costs one or two writes of a few small requests. Used only where the window takes the
// bitmap's pixels as they are (a 24-bit true-colour visual, 32-bit little-endian pixels,
// one device pixel per pixel); everywhere else the image paints through Qt.
//
// The pixels first go into a pixmap on the server that holds the whole picture, in as many
// image requests as they need (through memory the server reads itself where it can, see
// TSharedPixels, else in the requests); then one copy of the changed rectangle puts them on
// the window. The server carries out a request whole, so another client reading the window (a
// screenshot, a screen recorder, a compositor) sees either the frame before or this one,
// never bands of both. Exposures are copied from the pixmap too, with no conversion.
#include <QRect>
#include <QRegion>
#include <QSize>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "picture/Color.h"
#include "forms/Picture.h"
#include "x11/SharedPixels.h"

struct xcb_connection_t;

namespace forms {

class TDirectPainter {
public:
    // Whether the platform can take direct painting at all; the window decides the rest.
    static bool PlatformAllows();
    // Null where the widget's native window does not take the bitmap's pixels as they are.
    static std::unique_ptr<TDirectPainter> For(QWidget& widget);
    ~TDirectPainter();
    TDirectPainter(const TDirectPainter&) = delete;
    TDirectPainter& operator=(const TDirectPainter&) = delete;

    // Reads the pixels of a band of the picture as 32-bit words 0x00RRGGBB, its rows stride
    // words apart.
    using TRows = std::function<void(const QRect& band, std::uint32_t* to, int stride)>;

    // Brings the changed parts of the picture to the window in one step, and shows the
    // exposed parts again. Only what lies within the window's rectangle counts; where the
    // picture (which may be empty) does not reach, the background colour shows.
    void Paint(const TRows& rows, QSize picture, const std::vector<QRect>& changed, const QRegion& exposed,
               const QRect& window, TColor background);

private:
    TDirectPainter(xcb_connection_t* connection, std::uint32_t window);
    void MakeBackBuffer(QSize size);
    void Put(const TRows& rows, QSize picture, const QRect& part, std::uint32_t background);
    void PutShared(const TRows& rows, QSize picture, const QRect& part, std::uint32_t background, std::size_t at);
    void Show(const QRect& part);
    static void ConvertInto(const TRows& rows, QSize picture, const QRect& part, std::uint32_t background,
                            std::uint32_t* to);

    xcb_connection_t* connection_;
    std::uint32_t window_;
    std::uint32_t gc_;
    std::uint32_t backBuffer_ = 0;  // a pixmap of the window's size holding the whole picture
    QSize backBufferSize_;
    std::size_t maxRequestBytes_;
    std::vector<std::uint32_t> pixels_;      // one band, reused from request to request
    std::unique_ptr<TSharedPixels> shared_;  // room for the window's pixels, where the server reads it
};

}  // namespace forms
