/*
 * Marks changed rectangles as bits in a grid of tiles, and wipes the grid again. Add widens a span
 * of tile rows as it sets bits; Forget clears just that span, so its cost follows the rows
 * touched, not the picture's height.
 */
#include "DirtyTiles.h"

#include <algorithm>
#include <utility>

namespace picture {

namespace {
// Rounds up, so a partial tile at the edge counts: 17 pixels give 3 tiles.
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
    // Forget leaves the old span in place, so the first rectangle after it must replace the span,
    // not widen it.
    firstRow_ = empty_ ? top : std::min(firstRow_, top);
    lastRow_ = empty_ ? bottom : std::max(lastRow_, bottom);
    for (int row = top; row <= bottom; ++row) {
        TWord* words = bits_.data() + static_cast<std::size_t>(row) * wordsPerRow_;
        for (int column = left; column <= right; ++column)
            words[column / kTilesPerWord] |= TWord{1} << (column % kTilesPerWord);
    }
    empty_ = false;
}

void TDirtyTiles::Forget() {
    std::fill(bits_.begin() + static_cast<std::ptrdiff_t>(firstRow_) * wordsPerRow_,
              bits_.begin() + static_cast<std::ptrdiff_t>(lastRow_ + 1) * wordsPerRow_, TWord{0});
    empty_ = true;
}

}  // namespace picture
