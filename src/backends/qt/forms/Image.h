#pragma once
// Shows a picture pixel for pixel at its top-left corner. The picture, a white 24-bit
// bitmap of the image's size, comes into being at the first request for the canvas. What
// a drawing touched, together with the rows written since the last one, goes to the screen
// just before the program next waits (see TSurface).
#include <functional>
#include <memory>
#include <string>

#include "picture/Bitmap.h"
#include "picture/Canvas.h"
#include "picture/Layer.h"
#include "forms/Picture.h"
#include "forms/Object.h"
#include "Surface.h"

namespace forms {

class TImage : public TSurface, public TObject {
public:
    explicit TImage(QWidget* parent);

    bool AutoSize = false;
    TCanvas& Canvas();
    // The picture's bitmap; null until the canvas has been asked for.
    TBitmap* Bitmap() { return bitmap_.get(); }
    int Width() const { return width(); }
    int Height() const { return height(); }
    // What the picture shows, in words, for assistive technology; asked for when read.
    std::function<std::string()> Describe;

    // A layer laid over the picture on the screen, the picture's own pixels left alone; none:
    // the picture alone. The layer's owner tells each part it changes.
    void SetLayer(const TLayer* layer);
    void LayerChanged(const TRect& changed);

protected:
    QSize PictureSize() const override;
    void RowAsWords(int y, int left, int count, std::uint32_t* to) const override;
    void BandAsWords(const QRect& band, std::uint32_t* to, int stride) const override;
    QImage Part(const QRect& part) const override;

private:
    bool Layered() const;
    void Touched(const TRect& touched);

    std::unique_ptr<TBitmap> bitmap_;
    std::unique_ptr<TCanvas> canvas_;
    const TLayer* layer_ = nullptr;
};

}  // namespace forms
