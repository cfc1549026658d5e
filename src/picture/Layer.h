#pragma once
// A layer over a picture: for each pixel a colour and how much of the picture under it that
// colour covers, from 0 (the picture shows) to 255 (the colour alone). It is only ever laid
// over the picture where the picture leaves for the screen or a file; the picture's own
// bytes, which its not-xor drawing reads back, stay as they are.
//
// The blend is integer arithmetic, so every target composes the same pixels:
// out = (picture * (255 - cover) + colour * cover) / 255, rounded to nearest.
#include <cstdint>
#include <vector>

#include "Bitmap.h"
#include "Color.h"
#include "DirtyTiles.h"
#include "Rect.h"

namespace forms {

class TLayer {
public:
    TLayer(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    // A pixel known to lie inside; cover 0 leaves the picture alone.
    void Set(int x, int y, TColor colour, std::uint8_t cover) {
        words_[static_cast<std::size_t>(y) * width_ + x] = cover == 0 ? 0 : (std::uint32_t{cover} << 24) | colour;
    }
    // Pixels first .. last of row y, all known to lie inside.
    void Span(int y, int first, int last, TColor colour, std::uint8_t cover);
    std::uint8_t CoverAt(int x, int y) const { return words_[static_cast<std::size_t>(y) * width_ + x] >> 24; }
    TColor ColourAt(int x, int y) const { return words_[static_cast<std::size_t>(y) * width_ + x] & 0xFFFFFF; }
    // Every pixel of the tiles given back to cover 0.
    void Clear(const TDirtyTiles& tiles);
    void ClearAll();

    // Pixels left .. left + count - 1 of row y, given as 32-bit words with red, green and blue
    // in the low three bytes (as TBitmap::RowAsWords gives them), with the layer laid over.
    void Over(int y, int left, int count, std::uint32_t* words) const;
    // The picture with the layer laid over it, as a picture of its own.
    TBitmap Composed(const TBitmap& picture) const;

private:
    int width_, height_;
    std::vector<std::uint32_t> words_;   // cover in the top byte, then blue, green, red

public:
    bool operator==(const TLayer&) const = default;
};

}  // namespace forms
