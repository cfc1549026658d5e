#include "Layer.h"

#include <algorithm>
#include <array>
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
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      words_(static_cast<std::size_t>(width_) * height_),
      tileColumns_((width_ + kTile - 1) / kTile),
      held_(static_cast<std::size_t>(tileColumns_) * ((height_ + kTile - 1) / kTile)) {}

void TLayer::Hold(int y, int first, int last) {
    if (first > last) return;
    std::uint8_t* row = held_.data() + TileOf(y) * tileColumns_;
    std::fill(row + TileOf(first), row + TileOf(last) + 1, 1);
}

// A tile known bare is left as it is; the runs of the others are cleared row by row, and a
// tile cleared whole is known bare from then on.
void TLayer::Clear(const TDirtyTiles& tiles) {
    const TRect layer(0, 0, width_, height_);
    tiles.Visit([&](const TRect& given) {
        const TRect r = given & layer;
        if (r.IsEmpty()) return;
        for (std::size_t ty = TileOf(r.Top()); ty <= TileOf(r.Bottom()); ++ty) {
            std::uint8_t* held = held_.data() + ty * tileColumns_;
            const int top = std::max(r.Top(), static_cast<int>(ty) * kTile);
            const int bottom = std::min(r.Bottom(), static_cast<int>(ty) * kTile + kTile - 1);
            const bool wholeRows = top == static_cast<int>(ty) * kTile && bottom == std::min(height_, top + kTile) - 1;
            for (std::size_t tx = TileOf(r.Left()); tx <= TileOf(r.Right());) {
                if (!held[tx]) {
                    ++tx;
                    continue;
                }
                const std::size_t first = tx;
                while (tx <= TileOf(r.Right()) && held[tx]) ++tx;
                const int left = std::max(r.Left(), static_cast<int>(first) * kTile);
                const int right = std::min(r.Right(), static_cast<int>(tx) * kTile - 1);
                for (int y = top; y <= bottom; ++y) {
                    std::uint32_t* row = words_.data() + static_cast<std::size_t>(y) * width_;
                    std::fill(row + left, row + right + 1, 0);
                }
                // Tiles of the run cleared whole, across and down, are bare.
                for (std::size_t t = first; t < tx && wholeRows; ++t)
                    if (left <= static_cast<int>(t) * kTile &&
                        right >= std::min(width_, static_cast<int>(t + 1) * kTile) - 1)
                        held[t] = 0;
            }
        }
    });
}

void TLayer::Copy(const TRect& part, const std::uint32_t* words, int stride) {
    if (part.IsEmpty()) return;
    for (int y = part.Top(); y <= part.Bottom(); ++y, words += stride)
        std::copy(words, words + part.Width(), words_.begin() + static_cast<std::ptrdiff_t>(y) * width_ + part.Left());
    for (std::size_t ty = TileOf(part.Top()); ty <= TileOf(part.Bottom()); ++ty)
        Hold(static_cast<int>(ty) * kTile, part.Left(), part.Right());
}

void TLayer::Span(int y, int first, int last, TColor colour, std::uint8_t cover) {
    std::uint32_t* row = words_.data() + static_cast<std::size_t>(y) * width_;
    std::fill(row + first, row + last + 1, cover == 0 ? 0 : (std::uint32_t{cover} << 24) | colour);
    if (cover != 0) Hold(y, first, last);
}

namespace {

// A layer word's colour in the screen word's order: red from the low byte to the third.
constexpr std::uint32_t ScreenColour(std::uint32_t layer) {
    return (RedOf(layer) << 16) | (GreenOf(layer) << 8) | BlueOf(layer);
}

// Lays one layer's row of words over the screen's, pixel by pixel. A fill covers runs of
// pixels with one colour over one colour of the picture, so the last blend is kept and a
// pixel that repeats it takes its result.
class TRowBlend {
public:
    void Over(const std::uint32_t* layer, std::uint32_t* words, int count) {
        for (int x = 0; x < count; ++x) {
            const std::uint32_t word = layer[x];
            const std::uint32_t cover = word >> 24;
            if (cover == 0) continue;
            const std::uint32_t under = words[x];
            if (cover == 255) {
                words[x] = (under & 0xFF000000) | ScreenColour(word);
                continue;
            }
            if (word != lastLayer_ || under != lastUnder_) {
                const std::uint32_t colour = ScreenColour(word);
                lastLayer_ = word;
                lastUnder_ = under;
                lastOut_ = (under & 0xFF000000) | BlendChannel(under, colour, cover, 16) |
                           BlendChannel(under, colour, cover, 8) | BlendChannel(under, colour, cover, 0);
            }
            words[x] = lastOut_;
        }
    }

    // Eight words at once where they are alike, as inside a tag, a line's run or a fill:
    // the same pixels as one by one.
    void OverEight(const std::uint32_t* layer, std::uint32_t* words) {
        std::uint64_t four[4];
        std::memcpy(four, layer, sizeof four);
        const std::uint64_t all = four[0] & four[1] & four[2] & four[3];
        if ((all >> 24 & 0xFF) == 0xFF && all >> 56 == 0xFF) {
            // All eight covered whole: their colours replace the picture's, two words at a
            // step, red and blue changing places in each.
            std::uint64_t under[4];
            std::memcpy(under, words, sizeof under);
            for (int i = 0; i < 4; ++i) {
                const std::uint64_t w = four[i];
                under[i] = (under[i] & 0xFF000000FF000000) | (w & 0x0000FF000000FF00) | (w & 0x000000FF000000FF) << 16 |
                           (w >> 16 & 0x000000FF000000FF);
            }
            std::memcpy(words, under, sizeof under);
            return;
        }
        const std::uint64_t pair = std::uint64_t{layer[0]} << 32 | layer[0];
        if (((four[0] ^ pair) | (four[1] ^ pair) | (four[2] ^ pair) | (four[3] ^ pair)) == 0 && layer[0] >> 24 != 0) {
            std::uint64_t under[4];
            std::memcpy(under, words, sizeof under);
            const std::uint64_t same = std::uint64_t{words[0]} << 32 | words[0];
            if (((under[0] ^ same) | (under[1] ^ same) | (under[2] ^ same) | (under[3] ^ same)) == 0) {
                // One colour over one colour: one blend for the eight.
                Over(layer, words, 1);
                std::fill(words + 1, words + 8, words[0]);
                return;
            }
        }
        Over(layer, words, 8);
    }

private:
    std::uint32_t lastLayer_ = 0, lastUnder_ = 0, lastOut_ = 0;  // a bare word is never blended
};

// Whether eight words from there on are all bare.
bool EightBare(const std::uint32_t* words) {
    std::uint64_t four[4];
    std::memcpy(four, words, sizeof four);
    return (four[0] | four[1] | four[2] | four[3]) == 0;
}

}  // namespace

void TLayer::Over(int y, int left, int count, std::uint32_t* words) const {
    Over(TRect(left, y, count, 1), words, count);
}

// The layers of the stack are laid over bottom first, eight pixels at a time: where a layer
// is bare, as over most of what a frame sends, the eight are passed at once, and where its
// tiles are known bare without reading its words.
void TLayer::Over(const TRect& part, std::uint32_t* words, int stride) const {
    if (part.IsEmpty()) return;
    std::size_t layers = 0;
    for (const TLayer* l = this; l; l = l->below_) ++layers;
    std::array<const TLayer*, kMostLayers> stack;  // bottom first
    if (layers > kMostLayers) {
        // A deeper stack than the program makes: the layers below first, then this one.
        below_->Over(part, words, stride);
        layers = 1;
        stack[0] = this;
    } else {
        std::size_t at = layers;
        for (const TLayer* l = this; l; l = l->below_) stack[--at] = l;
    }
    const int left = part.Left(), count = part.Width(), eights = count / 8;
    // Eights that start on a tile's first column lie in one tile each.
    const bool onTiles = left % kTile == 0;
    // For each layer, the eights of the part that its tiles may cover, worked out once for
    // the rows of a tile row.
    // On the stack for parts as wide as the program's pictures, which every frame sends.
    std::array<int, kMostLayers * 128> near;
    std::vector<int> far;
    const std::size_t lists = layers * static_cast<std::size_t>(eights);
    if (lists > near.size()) far.resize(lists);
    int* const held = lists > near.size() ? far.data() : near.data();
    std::array<int, kMostLayers> helds{};
    // The layers that may cover something in the tile row, bottom first: a tile row bare in
    // every layer, as most of what a frame sends, is passed whole.
    std::array<std::size_t, kMostLayers> active{};
    const bool tail = count > 8 * eights;
    for (int top = part.Top(); top <= part.Bottom();) {
        const int bottom = std::min(part.Bottom(), static_cast<int>(TileOf(top) + 1) * kTile - 1);
        std::size_t actives = 0;
        for (std::size_t i = 0; i < layers; ++i) {
            const std::uint8_t* tiles = stack[i]->HeldRow(top) + TileOf(left);
            int* list = held + i * eights;
            helds[i] = 0;
            for (int e = 0; e < eights; ++e)
                if (tiles[e] | (onTiles ? 0 : tiles[e + 1])) list[helds[i]++] = 8 * e;
            if (helds[i] > 0 || tail) active[actives++] = i;
        }
        if (actives == 0) {
            words += static_cast<std::ptrdiff_t>(stride) * (bottom - top + 1);
            top = bottom + 1;
            continue;
        }
        for (int y = top; y <= bottom; ++y, words += stride)
            for (std::size_t a = 0; a < actives; ++a) {
                const std::size_t i = active[a];
                const TLayer& layer = *stack[i];
                const std::uint32_t* row = layer.words_.data() + static_cast<std::size_t>(y) * layer.width_ + left;
                const int* list = held + i * eights;
                TRowBlend blend;
                for (int k = 0; k < helds[i]; ++k)
                    if (!EightBare(row + list[k])) blend.OverEight(row + list[k], words + list[k]);
                blend.Over(row + 8 * eights, words + 8 * eights, count - 8 * eights);
            }
        top = bottom + 1;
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
