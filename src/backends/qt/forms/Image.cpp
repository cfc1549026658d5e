#include "Image.h"

#include "BitmapImage.h"
#include "QtRect.h"

namespace forms {

TImage::TImage(QWidget* parent) : TSurface(parent) { setAttribute(Qt::WA_OpaquePaintEvent, false); }

TCanvas& TImage::Canvas() {
    if (!canvas_) {
        bitmap_ = std::make_unique<TBitmap>(width(), height(), clWhite);
        canvas_ = std::make_unique<TCanvas>(*bitmap_);
        canvas_->SetOnChange([this](const TRect& touched) { Touched(touched); });
        if (AutoSize) resize(bitmap_->Width(), bitmap_->Height());
        // From now on the picture covers the whole image: nothing under it needs painting.
        setAttribute(Qt::WA_OpaquePaintEvent, true);
        // The picture replaces what stood there before: all of it goes out.
        PictureMade();
    }
    return *canvas_;
}

// Rows written since the last drawing reach the screen with this one.
void TImage::Touched(const TRect& touched) {
    if (Painting()) Changed(ToQRect(touched | bitmap_->TakeWritten()));
}

QSize TImage::PictureSize() const { return bitmap_ ? QSize(bitmap_->Width(), bitmap_->Height()) : QSize(); }

void TImage::SetLayer(const TLayer* layer) {
    if (layer == layer_) return;
    layer_ = layer;
    if (bitmap_) Changed(rect());
}

void TImage::LayerChanged(const TRect& changed) {
    if (bitmap_ && Painting()) Changed(ToQRect(changed));
}

// The layer is the picture's size, made for it.
bool TImage::Layered() const {
    return layer_ && bitmap_ && layer_->Width() == bitmap_->Width() && layer_->Height() == bitmap_->Height();
}

void TImage::RowAsWords(int y, int left, int count, std::uint32_t* to) const {
    bitmap_->RowAsWords(y, left, count, 0, to);
    if (Layered()) layer_->Over(y, left, count, to);
}

void TImage::BandAsWords(const QRect& band, std::uint32_t* to, int stride) const {
    const TRect part = FromQRect(band);
    bitmap_->BandAsWords(part, 0, to, stride);
    if (Layered()) layer_->Over(part, to, stride);
}

QImage TImage::Part(const QRect& part) const {
    QImage image = Converted(*bitmap_, part);
    if (Layered()) {
        const QRect r = part & QRect(0, 0, bitmap_->Width(), bitmap_->Height());
        for (int y = 0; y < image.height(); ++y)
            layer_->Over(r.top() + y, r.left(), r.width(), reinterpret_cast<std::uint32_t*>(image.scanLine(y)));
    }
    return image;
}

}  // namespace forms
