#pragma once
// A layer over a picture: for each pixel a colour and how much of the picture under it that
// colour covers, from 0 (the picture shows) to 255 (the colour alone). It is only ever laid
// over the picture where the picture leaves for the screen or a file; the picture's own
// bytes, which its not-xor drawing reads back, stay as they are.
//
// The blend is integer arithmetic, so every target composes the same pixels:
// out = (picture * (255 - cover) + colour * cover) / 255, rounded to nearest.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "Bitmap.h"
#include "Color.h"
#include "DirtyTiles.h"
#include "Rect.h"
#include "ZeroedAllocator.h"

namespace picture {

class TLayer {
public:
    TLayer(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    // A pixel known to lie inside; cover 0 leaves the picture alone.
    void Set(int x, int y, TColor colour, std::uint8_t cover) {
        words_[static_cast<std::size_t>(y) * width_ + x] = cover == 0 ? 0 : (std::uint32_t{cover} << 24) | colour;
        if (cover != 0) held_[TileOf(y) * tileColumns_ + TileOf(x)] = 1;
    }
    // Pixels first .. last of row y, all known to lie inside.
    void Span(int y, int first, int last, TColor colour, std::uint8_t cover);
    // Count pixels of row y from first on, known to lie inside, from words as the layer holds
    // them (a cover of 0 with a colour of 0).
    void Copy(int y, int first, const std::uint32_t* words, int count) {
        std::copy(words, words + count, words_.begin() + static_cast<std::ptrdiff_t>(y) * width_ + first);
        Hold(y, first, first + count - 1);
    }
    // The same for every row of a part inside, the rows given stride words apart: the tiles
    // it covers are marked once a tile row.
    void Copy(const TRect& part, const std::uint32_t* words, int stride);
    std::uint8_t CoverAt(int x, int y) const { return words_[static_cast<std::size_t>(y) * width_ + x] >> 24; }
    TColor ColourAt(int x, int y) const { return words_[static_cast<std::size_t>(y) * width_ + x] & 0xFFFFFF; }
    // Every pixel of the tiles given back to cover 0.
    void Clear(const TDirtyTiles& tiles);

    // A layer of the same size laid over the picture first, this one over it; none by default.
    void SetBelow(const TLayer* below) { below_ = below; }
    // Whether this layer or one below covers the pixel at all.
    bool Covers(int x, int y) const { return CoverAt(x, y) != 0 || (below_ && below_->Covers(x, y)); }

    // Pixels left .. left + count - 1 of row y, given as 32-bit words with red, green and blue
    // in the low three bytes (as TBitmap::RowAsWords gives them), with the layers laid over:
    // the lowest first, each over what the ones below it made. The top byte stays.
    void Over(int y, int left, int count, std::uint32_t* words) const;
    // The same for every row of a part inside the layer, the rows stride words apart.
    void Over(const TRect& part, std::uint32_t* words, int stride) const;
    // Stacks up to this deep are laid over in one pass.
    static constexpr std::size_t kMostLayers = 4;
    // The picture with the layer laid over it, as a picture of its own.
    TBitmap Composed(const TBitmap& picture) const;

private:
    // The layer keeps which of its tiles of 8 x 8 pixels may hold a covered pixel: laying it
    // over a part that it leaves bare then reads none of its words, which at every frame
    // would come from memory rather than the cache.
    static constexpr int kTile = TDirtyTiles::kTileSize;
    // The tile row or column of a pixel inside.
    static std::size_t TileOf(int pixel) { return static_cast<unsigned>(pixel) / kTile; }
    void Hold(int y, int first, int last);
    const std::uint8_t* HeldRow(int y) const { return held_.data() + TileOf(y) * tileColumns_; }

    int width_, height_;
    // Cover in the top byte, then blue, green, red; untouched zeros cost no memory.
    std::vector<std::uint32_t, TZeroedAllocator<std::uint32_t>> words_;
    int tileColumns_;
    std::vector<std::uint8_t> held_;  // for each tile, tile rows one after another: 0 if bare
    const TLayer* below_ = nullptr;

public:
    // The same pixels, the layers below included; which tiles are known bare does not count.
    bool operator==(const TLayer& o) const {
        return width_ == o.width_ && height_ == o.height_ && words_ == o.words_ &&
               (below_ && o.below_ ? *below_ == *o.below_ : !below_ && !o.below_);
    }
};

}  // namespace picture
