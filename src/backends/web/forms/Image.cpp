#include "Image.h"

#include <utility>

#include "Page.h"
#include "Application.h"

namespace forms {

TImage::TImage(int handle, int width, int height) : TControl(handle), width_(width), height_(height) {}

TImage::~TImage() { Application.RemovePresenter(this); }

TCanvas& TImage::Canvas() {
    if (!canvas_) {
        bitmap_ = std::make_unique<TBitmap>(width_, height_, clWhite);
        canvas_ = std::make_unique<TCanvas>(*bitmap_);
        changes_ = std::make_unique<TDirtyTiles>(width_, height_);
        rgba_.assign(static_cast<std::size_t>(width_) * height_ * 4, 0xff);
        // Rows written since the last drawing go out with this one.
        canvas_->SetOnChange([this](const TRect& touched) { changes_->Add(touched | bitmap_->TakeWritten()); });
        changes_->Add(TRect(0, 0, width_, height_));
        Application.AddPresenter(this, [this] { Present(); });
    }
    return *canvas_;
}

// The changed tiles, converted from the bitmap's blue-green-red rows into the canvas's
// red-green-blue-alpha, each run of tiles with one putImageData.
void TImage::Present() {
    changes_->Add(bitmap_->TakeWritten());
    changes_->Take([this](const TRect& r) {
        for (int y = r.Top(); y <= r.Bottom(); ++y) {
            const std::uint8_t* from = std::as_const(*bitmap_).ScanLine(y) + 3 * r.Left();
            std::uint8_t* to = rgba_.data() + (static_cast<std::size_t>(y) * width_ + r.Left()) * 4;
            for (int x = 0; x < r.Width(); ++x, from += 3, to += 4) {
                to[0] = from[2];
                to[1] = from[1];
                to[2] = from[0];
            }
        }
        page::PutImage(Handle(), rgba_.data(), width_, height_, r.Left(), r.Top(), r.Width(), r.Height());
    });
}

}  // namespace forms
