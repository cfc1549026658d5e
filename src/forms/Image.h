#pragma once
// Shows a picture pixel for pixel at its top-left corner. The picture, a white 24-bit
// bitmap of the image's size, comes into being at the first request for the canvas. What
// a drawing touched, together with the rows written since the last one, is repainted just
// before the program next waits, and a repaint converts only the pixels it covers: the
// screen always shows what a repaint of the whole picture would.
//
// On X11 the image has a window of its own and puts what changed into it directly; Qt's
// backing store would cost a round trip to the X server at every frame. Elsewhere it asks
// Qt to repaint what changed.
#include <QWidget>
#include <memory>
#include <vector>

#include "Bitmap.h"
#include "Canvas.h"
#include "DirectPainter.h"
#include "DirtyTiles.h"
#include "Object.h"

namespace forms {

class TImage : public QWidget, public TObject {
public:
    explicit TImage(QWidget* parent);

    bool AutoSize = false;
    TCanvas& Canvas();
    // The picture's bitmap; null until the canvas has been asked for.
    TBitmap* Bitmap() { return bitmap_.get(); }
    int Width() const { return width(); }
    int Height() const { return height(); }

protected:
    QPaintEngine* paintEngine() const override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Changed(const QRect& touched);
    void PutChanges();
    void PaintThroughQt(const QRegion& region);
    void PaintDirectly(const QRegion& exposed);
    TColor ColourUnder() const;
    void PaintThroughQtFromNowOn();

    // Off only in the benchmark that measures the program's cost without its repaints.
    const bool painting_;
    bool direct_;
    std::unique_ptr<TDirectPainter> directPainter_;   // made at the first direct repaint
    std::unique_ptr<TBitmap> bitmap_;
    std::unique_ptr<TCanvas> canvas_;
    std::unique_ptr<TDirtyTiles> changes_;   // what is still to be put on the screen
    std::vector<QRect> parts_;               // reused from frame to frame
};

}  // namespace forms
