#pragma once
// Shows a picture pixel for pixel at its top-left corner. The picture, a white 24-bit
// bitmap of the image's size, comes into being at the first request for the canvas. A
// drawing repaints only what it touched, together with the rows written since the last
// one, and a repaint converts only the pixels it covers: the screen always shows what a
// repaint of the whole picture would.
#include <QWidget>
#include <memory>

#include "Bitmap.h"
#include "Canvas.h"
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
    void paintEvent(QPaintEvent* event) override;

private:
    void Changed(const QRect& touched);

    // Off only in the benchmark that measures the program's cost without its repaints.
    const bool painting_;
    std::unique_ptr<TBitmap> bitmap_;
    std::unique_ptr<TCanvas> canvas_;
};

}  // namespace forms
