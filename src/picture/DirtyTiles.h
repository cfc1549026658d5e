#pragma once
// Which parts of a picture changed since they were last put on the screen, kept as tiles of
// 8 x 8 pixels. A slanting line dirties only the tiles along it, not its bounding box, and
// the changed parts come back as few rectangles: one for each run of tiles in a tile row.
#include <bit>
#include <cstdint>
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
    template <class Part>
    void Take(Part&& part) {
        if (empty_) return;
        Visit(part);
        Forget();
    }
    // The same rectangles, keeping them; part(rect) is called inline, as a frame's marks
    // and layers go through it several times.
    template <class Part>
    void Visit(Part&& part) const;

private:
    void Forget();

    using TWord = std::uint64_t;
    static constexpr int kTilesPerWord = 64;
    int width_, height_;
    int columns_, rows_, wordsPerRow_;
    std::vector<TWord> bits_;  // tile rows one after another, a bit for each tile
    bool empty_ = true;
    int firstRow_ = 0, lastRow_ = -1;  // the tile rows that may hold a bit
};

template <class Part>
void TDirtyTiles::Visit(Part&& part) const {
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
