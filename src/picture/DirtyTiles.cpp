#include "DirtyTiles.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace picture {

namespace {
int TilesFor(int pixels) { return (pixels + TDirtyTiles::kTileSize - 1) / TDirtyTiles::kTileSize; }
}  // namespace

TDirtyTiles::TDirtyTiles(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      columns_(TilesFor(width_)),
      rows_(TilesFor(height_)),
      wordsPerRow_((columns_ + kTilesPerWord - 1) / kTilesPerWord),
      bits_(static_cast<std::size_t>(wordsPerRow_) * rows_) {}

void TDirtyTiles::Add(const TRect& changed) {
    const TRect inside = changed & TRect(0, 0, width_, height_);
    if (inside.IsEmpty()) return;
    const int left = inside.Left() / kTileSize, right = inside.Right() / kTileSize;
    const int top = inside.Top() / kTileSize, bottom = inside.Bottom() / kTileSize;
    firstRow_ = empty_ ? top : std::min(firstRow_, top);
    lastRow_ = empty_ ? bottom : std::max(lastRow_, bottom);
    for (int row = top; row <= bottom; ++row) {
        TWord* words = bits_.data() + static_cast<std::size_t>(row) * wordsPerRow_;
        for (int column = left; column <= right; ++column)
            words[column / kTilesPerWord] |= TWord{1} << (column % kTilesPerWord);
    }
    empty_ = false;
}

void TDirtyTiles::Take(const std::function<void(const TRect&)>& part) {
    if (empty_) return;
    Visit(part);
    std::fill(bits_.begin() + static_cast<std::ptrdiff_t>(firstRow_) * wordsPerRow_,
              bits_.begin() + static_cast<std::ptrdiff_t>(lastRow_ + 1) * wordsPerRow_, TWord{0});
    empty_ = true;
}

void TDirtyTiles::Visit(const std::function<void(const TRect&)>& part) const {
    if (empty_) return;
    const TRect picture(0, 0, width_, height_);
    const auto tell = [&](int row, int first, int last) {
        part(TRect(first * kTileSize, row * kTileSize, (last - first + 1) * kTileSize, kTileSize) & picture);
    };
    for (int row = firstRow_; row <= lastRow_; ++row) {
        const TWord* words = bits_.data() + static_cast<std::size_t>(row) * wordsPerRow_;
        int open = -1;  // first tile of a run still going on at the end of the last word
        for (int w = 0; w < wordsPerRow_; ++w) {
            const TWord bits = words[w];
            int at = 0;  // bits below this position of the word are done
            while (at < kTilesPerWord) {
                const TWord rest = bits >> at;
                if (open < 0) {
                    if (rest == 0) break;
                    at += std::countr_zero(rest);
                    open = w * kTilesPerWord + at;
                }
                const int ones = std::countr_one(bits >> at);
                at += ones;
                if (at < kTilesPerWord || ones == 0) {
                    tell(row, open, w * kTilesPerWord + at - 1);
                    open = -1;
                }
            }
        }
        if (open >= 0) tell(row, open, columns_ - 1);
    }
}

}  // namespace picture
