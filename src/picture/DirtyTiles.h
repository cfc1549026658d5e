#pragma once
// Which parts of a picture changed since they were last put on the screen, kept as tiles of
// 8 x 8 pixels. A slanting line dirties only the tiles along it, not its bounding box, and
// the changed parts come back as few rectangles: one for each run of tiles in a tile row.
#include <cstdint>
#include <functional>
#include <vector>

#include "Rect.h"

namespace picture {

class TDirtyTiles {
public:
    static constexpr int kTileSize = 8;

    TDirtyTiles(int width, int height);

    void Add(const TRect& changed);
    bool Empty() const { return empty_; }
    // Calls back with rectangles, inside the picture, that together cover everything added
    // since the last call, then forgets it all.
    void Take(const std::function<void(const TRect&)>& part);
    // The same rectangles, keeping them.
    void Visit(const std::function<void(const TRect&)>& part) const;

private:
    using TWord = std::uint64_t;
    static constexpr int kTilesPerWord = 64;
    int width_, height_;
    int columns_, rows_, wordsPerRow_;
    std::vector<TWord> bits_;  // tile rows one after another, a bit for each tile
    bool empty_ = true;
    int firstRow_ = 0, lastRow_ = -1;  // the tile rows that may hold a bit
};

}  // namespace picture
