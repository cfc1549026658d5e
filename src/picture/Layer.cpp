#include "Layer.h"

#include <algorithm>
#include <cstring>

namespace picture {

namespace {

// (value + 127) / 255 without a division, exact for every value a blend can make.
constexpr std::uint32_t DivideBy255(std::uint32_t value) { return (value + 128 + ((value + 128) >> 8)) >> 8; }

constexpr std::uint32_t Blend(std::uint32_t under, std::uint32_t over, std::uint32_t cover) {
    return DivideBy255(under * (255 - cover) + over * cover);
}

// One channel, shifted to its place in both words.
constexpr std::uint32_t BlendChannel(std::uint32_t under, std::uint32_t over, std::uint32_t cover, int shift) {
    return Blend((under >> shift) & 0xFF, (over >> shift) & 0xFF, cover) << shift;
}

}  // namespace

TLayer::TLayer(int width, int height)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), words_(static_cast<std::size_t>(width_) * height_) {}

void TLayer::Clear(const TDirtyTiles& tiles) {
    tiles.Visit([this](const TRect& r) {
        for (int y = r.Top(); y <= r.Bottom(); ++y) {
            std::uint32_t* row = words_.data() + static_cast<std::size_t>(y) * width_;
            std::fill(row + r.Left(), row + r.Right() + 1, 0);
        }
    });
}

void TLayer::Span(int y, int first, int last, TColor colour, std::uint8_t cover) {
    std::uint32_t* row = words_.data() + static_cast<std::size_t>(y) * width_;
    std::fill(row + first, row + last + 1, cover == 0 ? 0 : (std::uint32_t{cover} << 24) | colour);
}

// A layer word holds red in its low byte and the screen's word red in its third: the
// colour's bytes are put in the screen's order first.
void TLayer::Over(int y, int left, int count, std::uint32_t* words) const {
    if (below_) below_->Over(y, left, count, words);
    const std::uint32_t* row = words_.data() + static_cast<std::size_t>(y) * width_ + left;
    for (int x = 0; x < count; ++x) {
        // Most of a layer is bare: four bare pixels are passed at once.
        if ((x & 3) == 0 && x + 4 <= count) {
            std::uint64_t two[2];
            std::memcpy(two, row + x, sizeof two);
            if ((two[0] | two[1]) == 0) {
                x += 3;
                continue;
            }
        }
        const std::uint32_t layer = row[x];
        const std::uint32_t cover = layer >> 24;
        if (cover == 0) continue;
        const std::uint32_t colour = (RedOf(layer) << 16) | (GreenOf(layer) << 8) | BlueOf(layer);
        const std::uint32_t under = words[x];
        const std::uint32_t mixed = cover == 255 ? colour
                                                 : BlendChannel(under, colour, cover, 16) |
                                                       BlendChannel(under, colour, cover, 8) |
                                                       BlendChannel(under, colour, cover, 0);
        words[x] = (under & 0xFF000000) | mixed;
    }
}

TBitmap TLayer::Composed(const TBitmap& picture) const {
    TBitmap composed(picture.Width(), picture.Height(), clWhite);
    const int width = std::min(picture.Width(), width_);
    std::vector<std::uint32_t> words(static_cast<std::size_t>(picture.Width()));
    for (int y = 0; y < picture.Height(); ++y) {
        picture.RowAsWords(y, 0, picture.Width(), 0, words.data());
        if (y < height_) Over(y, 0, width, words.data());
        std::uint8_t* to = composed.ScanLine(y);
        for (int x = 0; x < picture.Width(); ++x, to += 3) {
            to[0] = words[x] & 0xFF;
            to[1] = (words[x] >> 8) & 0xFF;
            to[2] = (words[x] >> 16) & 0xFF;
        }
    }
    composed.TakeWritten();
    return composed;
}

}  // namespace picture
