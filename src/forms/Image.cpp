#include "Image.h"

#include <QPainter>

namespace forms {

TImage::TImage(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

TCanvas& TImage::Canvas() {
    if (!canvas_) {
        bitmap_ = std::make_unique<TBitmap>(width(), height(), clWhite);
        canvas_ = std::make_unique<TCanvas>(*bitmap_);
        canvas_->SetOnChange([this] { update(); });
        if (AutoSize) resize(bitmap_->Width(), bitmap_->Height());
        update();
    }
    return *canvas_;
}

void TImage::paintEvent(QPaintEvent*) {
    if (!bitmap_) return;
    QPainter painter(this);
    painter.drawImage(0, 0, bitmap_->AsImage());
}

}  // namespace forms
