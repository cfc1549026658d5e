#pragma once
// Drawing on a layer: single pixels, lines, filled convex polygons and tags (text on a box of
// its own) with the carried glyphs. Everything keeps to the layer, or to the part of it the
// painter is given; a fill's rows go in whole. A pixel drawn replaces what the layer held there.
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
    explicit TLayerPainter(TLayer& layer) : layer_(layer), clip_(0, 0, layer.Width(), layer.Height()) {}
    // One that keeps to a part of the layer: what it draws there is what the whole one draws
    // there, and it leaves the rest alone.
    TLayerPainter(TLayer& layer, const TRect& clip)
        : layer_(layer), clip_(clip & TRect(0, 0, layer.Width(), layer.Height())) {}

    void Plot(int x, int y, TColor colour, std::uint8_t cover = 255);
    // Both ends drawn.
    void Line(TPoint from, TPoint to, TColor colour);
    // The pixels whose centres lie inside the polygon, which is convex, its corners in order
    // (at most kMostCorners of them).
    static constexpr std::size_t kMostCorners = 8;
    void FillConvex(std::span<const TPoint> corners, TColor colour, std::uint8_t cover);
    // The text (UTF-8: ASCII, the face's signs and its shaped runs) on a box of its own colour, one pixel of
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
    TRect clip_;
};

// The code point that UTF-8 text holds at byte i, and its length in bytes; a malformed byte
// stands for itself.
inline std::size_t CodePointAt(std::string_view text, std::size_t i, char32_t& c) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    c = extra == 0 ? lead : lead & (0x3F >> extra);
    bool whole = i + extra < text.size() || extra == 0;
    for (int k = 1; whole && k <= extra; ++k) {
        const auto next = static_cast<unsigned char>(text[i + k]);
        whole = (next & 0xC0) == 0x80;
        c = (c << 6) | (next & 0x3F);
    }
    if (!whole) c = lead;
    return whole ? extra + 1 : 1;
}

// The code points of UTF-8 text, one by one.
template <class Each>
void ForEachCodePoint(std::string_view text, Each&& each) {
    for (std::size_t i = 0; i < text.size();) {
        char32_t c;
        i += CodePointAt(text, i, c);
        each(c);
    }
}

// The glyphs that write the text in the face, each with where it stands against the text's
// start (each(glyph, x, y)): a part that the face holds shaped as a run is put down as the
// run, every other character as its own glyph. Returns how far the pen moved.
template <class Each>
int ForEachPlacedGlyph(std::string_view text, const TGlyphFace& face, Each&& each) {
    int pen = 0;
    for (std::size_t i = 0; i < text.size();) {
        if (const TShapedRun* run = face.RunAtStartOf(text.substr(i))) {
            for (const TPlacedGlyph& g : run->glyphs) each(face.glyphs[g.glyph], pen + g.x, int{g.y});
            pen += run->advance;
            i += std::string_view(run->text).size();
            continue;
        }
        char32_t c;
        i += CodePointAt(text, i, c);
        const TGlyph& g = face.Glyph(c);
        each(g, pen, 0);
        pen += g.advance;
    }
    return pen;
}

}  // namespace picture
