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
        // Fills the alpha bytes too: Present writes only the three colour bytes of a pixel, so
        // alpha stays 255.
        rgba_.assign(static_cast<std::size_t>(width_) * height_ * 4, 0xff);
        // Rows written since the last drawing go out with this one.
        canvas_->SetOnChange([this](const TRect& touched) { changes_->Add(touched | bitmap_->TakeWritten()); });
        changes_->Add(TRect(0, 0, width_, height_));
        Application.AddPresenter(this, [this] { Present(); });
    }
    return *canvas_;
}

void TImage::SetLayer(const TLayer* layer) {
    if (layer == layer_) return;
    // Only the pointer is kept, so the layer must outlive its use here or be replaced first.
    layer_ = layer;
    if (changes_) changes_->Add(TRect(0, 0, width_, height_));
}

void TImage::LayerChanged(const TRect& changed) {
    if (changes_) changes_->Add(changed);
}

bool TImage::Layered() const {
    // Reads the bitmap unchecked, which holds because Present is registered only once the bitmap
    // exists. A layer of another size is ignored.
    return layer_ && layer_->Width() == bitmap_->Width() && layer_->Height() == bitmap_->Height();
}

// The changed tiles, converted from the bitmap's blue-green-red rows into the canvas's
// red-green-blue-alpha, with the layer laid over, then put on the page band by band: each
// band of kBandRows rows with one putImageData of the rectangle around its changed tiles
// (what lies between them is what the canvas holds already). A turning triangle's frame
// made some thirty calls, one for each run of tiles, each of which cost the browser a call
// into its canvas and a copy of its state, more than the pixels between them; bands rather
// than one rectangle around the whole keep those pixels few where the changes slant.
void TImage::Present() {
    changes_->Add(bitmap_->TakeWritten());
    if (changes_->Empty()) return;
    const bool layered = Layered();
    bands_.assign(static_cast<std::size_t>((height_ + kBandRows - 1) / kBandRows), TRect());
    changes_->Take([this, layered](const TRect& r) {
        ConvertForThePage(r, layered);
        // A run of tiles lies within one tile row, and so within one band.
        bands_[static_cast<std::size_t>(r.Top() / kBandRows)] |= r;
    });
    for (const TRect& band : bands_) {
        if (band.IsEmpty()) continue;
        page::PutImage(Handle(), rgba_.data(), width_, height_, band.Left(), band.Top(), band.Width(), band.Height());
    }
}

void TImage::ConvertForThePage(const TRect& r, bool layered) {
    row_.resize(static_cast<std::size_t>(r.Width()));
    for (int y = r.Top(); y <= r.Bottom(); ++y) {
        std::uint8_t* to = rgba_.data() + (static_cast<std::size_t>(y) * width_ + r.Left()) * 4;
        if (layered) {
            bitmap_->RowAsWords(y, r.Left(), r.Width(), 0, row_.data());
            layer_->Over(y, r.Left(), r.Width(), row_.data());
            for (int x = 0; x < r.Width(); ++x, to += 4) {
                to[0] = (row_[x] >> 16) & 0xFF;
                to[1] = (row_[x] >> 8) & 0xFF;
                to[2] = row_[x] & 0xFF;
            }
            continue;
        }
        const std::uint8_t* from = std::as_const(*bitmap_).ScanLine(y) + 3 * r.Left();
        for (int x = 0; x < r.Width(); ++x, from += 3, to += 4) {
            to[0] = from[2];
            to[1] = from[1];
            to[2] = from[0];
        }
    }
}

}  // namespace forms
