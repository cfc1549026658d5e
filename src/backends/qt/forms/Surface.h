#pragma once
// A widget whose picture the program holds itself and puts on the screen: what changed is
// gathered as 8 x 8 tiles and goes out, a frame's changes together, just before the program
// next waits; a repaint converts only the pixels it covers, so the screen always shows what a
// repaint of the whole picture would.
//
// On X11 the widget has a window of its own and puts what changed into it directly, through
// a pixmap that holds the whole picture (see TDirectPainter): Qt's backing store would cost a
// round trip to the X server at every frame. Elsewhere, and where the window's pixels are not
// the picture's, it asks Qt to repaint what changed.
#include <QImage>
#include <QSize>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "picture/Color.h"
#include "x11/DirectPainter.h"
#include "picture/DirtyTiles.h"
#include "forms/Picture.h"

namespace forms {

class TSurface : public QWidget {
public:
    // How changes are kept: as 8 x 8 tiles, for lines across the picture that would make
    // large bounding boxes; or as the rectangles given, for a picture changed in a few
    // rectangles of its own.
    enum class TGrain { Tiles, Rectangles };
    explicit TSurface(QWidget* parent, TGrain grain = TGrain::Tiles);
    ~TSurface() override;

protected:
    // The picture's size in pixels; empty while there is none, and then what lies under
    // the widget shows.
    virtual QSize PictureSize() const = 0;
    // Pixels left .. left + count - 1 of row y as 32-bit words 0x00RRGGBB.
    virtual void RowAsWords(int y, int left, int count, std::uint32_t* to) const = 0;
    // The same for a band of rows inside the picture, its rows stride words apart; row by
    // row unless the picture has a faster way.
    virtual void BandAsWords(const QRect& band, std::uint32_t* to, int stride) const;
    // A part of the picture as an image Qt can paint at the part's place.
    virtual QImage Part(const QRect& part) const = 0;

    // The picture has come into being, or changed its size: all of it goes out.
    void PictureMade();
    // A part of the picture to put on the screen before the program next waits.
    void Changed(const QRect& part);
    // False only in the benchmark that measures the program without its repaints.
    bool Painting() const { return painting_; }

    QPaintEngine* paintEngine() const override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void TakeOwnWindow();
    bool NothingChanged() const;
    void TakeChanges(const std::function<void(const QRect&)>& part);
    void PutChanges();
    void PaintThroughQt(const QRegion& region);
    void PaintDirectly(const QRegion& exposed);
    TColor ColourUnder() const;
    void PaintThroughQtFromNowOn();

    const bool painting_;
    const TGrain grain_;
    bool direct_;
    bool wantsOwnWindow_ = false;                    // until the widget first shows
    std::unique_ptr<TDirectPainter> directPainter_;  // made at the first direct repaint
    std::unique_ptr<TDirtyTiles> changes_;           // what is still to be put on the screen
    std::vector<QRect> changedRects_;                // the same, kept as rectangles
    bool pictured_ = false;                          // whether PictureMade was called
    std::vector<QRect> parts_;                       // reused from frame to frame
};

}  // namespace forms
