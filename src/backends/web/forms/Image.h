#pragma once
// Shows a picture pixel for pixel in a <canvas>. The picture, a white 24-bit bitmap of the
// image's size, comes into being at the first request for the canvas. What a drawing
// touched, together with the rows written since, is kept as 8 x 8 tiles, converted for the
// page and put there, a putImageData for each band of 64 rows, just before the program lets
// the browser run, so the browser only ever shows whole frames.
#include <cstdint>
#include <memory>
#include <vector>

#include "Control.h"
#include "picture/Bitmap.h"
#include "picture/Canvas.h"
#include "picture/DirtyTiles.h"
#include "picture/Layer.h"
#include "forms/Picture.h"
#include "forms/Object.h"

namespace forms {

class TImage : public TControl, public TObject {
public:
    TImage(int handle, int width, int height);
    ~TImage() override;
    bool AutoSize = false;
    TCanvas& Canvas();
    TBitmap* Bitmap() { return bitmap_.get(); }
    int Width() const { return width_; }
    int Height() const { return height_; }

    // A layer laid over the picture on the page, the picture's own pixels left alone; none:
    // the picture alone. The layer's owner tells each part it changes.
    void SetLayer(const TLayer* layer);
    void LayerChanged(const TRect& changed);

private:
    void Present();
    // That part of the picture into rgba_, with the layer over it where there is one.
    void ConvertForThePage(const TRect& part, bool layered);
    bool Layered() const;

    int width_, height_;
    std::unique_ptr<TBitmap> bitmap_;
    std::unique_ptr<TCanvas> canvas_;
    std::unique_ptr<TDirtyTiles> changes_;
    std::vector<std::uint8_t> rgba_;  // what the page's canvas holds
    std::vector<std::uint32_t> row_;  // one row on its way, with the layer laid over
    // The rows put on the page together, a whole number of tile rows.
    static constexpr int kBandRows = 8 * picture::TDirtyTiles::kTileSize;
    std::vector<TRect> bands_;  // the changes in each band, while they go
    const TLayer* layer_ = nullptr;
};

}  // namespace forms
