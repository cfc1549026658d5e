#include "Image.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

namespace forms {

namespace {
constexpr int kRowsPerBand = 32;
}  // namespace

TImage::TImage(QWidget* parent)
    : QWidget(parent), painting_(!qEnvironmentVariableIsSet("GEOMOVIES_BENCH_NO_REPAINT")) {
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

TCanvas& TImage::Canvas() {
    if (!canvas_) {
        bitmap_ = std::make_unique<TBitmap>(width(), height(), clWhite);
        canvas_ = std::make_unique<TCanvas>(*bitmap_);
        canvas_->SetOnChange([this](const QRect& touched) { Changed(touched); });
        if (AutoSize) resize(bitmap_->Width(), bitmap_->Height());
        // From now on the picture covers the whole image: nothing under it needs painting.
        setAttribute(Qt::WA_OpaquePaintEvent, true);
        update();
    }
    return *canvas_;
}

void TImage::Changed(const QRect& touched) {
    if (!painting_) return;
    // Rows written since the last drawing reach the screen with this repaint.
    const QRect due = touched | bitmap_->TakeWritten();
    if (!due.isEmpty()) update(due);
}

void TImage::paintEvent(QPaintEvent* event) {
    if (!bitmap_ || !painting_) return;
    QPainter painter(this);
    // In bands of rows, so that a whole repaint needs no second picture's worth of memory.
    for (const QRect& r : event->region())
        for (int top = r.top(); top <= r.bottom(); top += kRowsPerBand) {
            const QRect band(r.left(), top, r.width(), std::min(kRowsPerBand, r.bottom() + 1 - top));
            painter.drawImage(band.topLeft(), bitmap_->Converted(band));
        }
}

}  // namespace forms
