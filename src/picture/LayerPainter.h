#pragma once
// Drawing on a layer: single pixels, lines, filled convex polygons and tags (text on a box of
// its own) with the carried glyphs. Every pixel goes through Plot, which keeps to the layer;
// a fill's rows go in whole. A pixel drawn replaces what the layer held there.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "Color.h"
#include "Font.h"
#include "Layer.h"
#include "Rect.h"

namespace picture {

class TLayerPainter {
public:
    explicit TLayerPainter(TLayer& layer) : layer_(layer) {}

    void Plot(int x, int y, TColor colour, std::uint8_t cover = 255);
    // Both ends drawn.
    void Line(TPoint from, TPoint to, TColor colour);
    // The pixels whose centres lie inside the polygon, which is convex, its corners in order
    // (at most kMostCorners of them).
    static constexpr std::size_t kMostCorners = 8;
    void FillConvex(std::span<const TPoint> corners, TColor colour, std::uint8_t cover);
    // The text (UTF-8: ASCII and the face's signs) on a box of its own colour, one pixel of
    // box around it; topLeft is the box's corner.
    void Tag(TPoint topLeft, std::string_view text, TColor ink, TColor box, const TGlyphFace& face);
    // The same made once, to be put down as often as it is needed.
    struct TTagPicture {
        TSize size;
        std::vector<std::uint32_t> words;  // row by row, as the layer holds them
    };
    static TTagPicture MakeTag(std::string_view text, TColor ink, TColor box, const TGlyphFace& face);
    void Put(TPoint topLeft, const TTagPicture& tag);

    // The box Tag would fill.
    static TSize TagSize(std::string_view text, const TGlyphFace& face);
    // Where the box of one corner at the same pixel as a line's would stand.
    static TRect LineBox(TPoint from, TPoint to);
    static TRect PolygonBox(std::span<const TPoint> corners);

private:
    TLayer& layer_;
};

// The code points of UTF-8 text, one by one; a malformed byte stands for itself.
template <class Each>
void ForEachCodePoint(std::string_view text, Each&& each) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
        char32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
        bool whole = i + extra < text.size() || extra == 0;
        for (int k = 1; whole && k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            whole = (next & 0xC0) == 0x80;
            c = (c << 6) | (next & 0x3F);
        }
        each(whole ? c : char32_t{lead});
        i += whole ? extra + 1 : 1;
    }
}

}  // namespace picture
