#pragma once
// The glyphs the canvas writes its text with. The program carries them, rasterized once at
// build time, monochrome, so that every desktop, the exports and the browser draw the same
// label pixels whatever fonts the system has.
#include <cstdint>
#include <iterator>
#include <span>

namespace picture {

// One character: its pixels, a bit a pixel, rows MSB first, (width + 7) / 8 bytes a row;
// where they stand against the pen (left) and the top of the character cell (top); and how
// far the pen moves on.
struct TGlyph {
    std::int16_t left, top;
    std::uint8_t width, height, advance;
    std::uint32_t bitsAt;  // offset into the face's bits
};

// One face at one pixel size: the printable ASCII characters, ' ' to '~', then the few
// signs that the views over the picture write (kSigns).
struct TGlyphFace {
    int pixelSize;
    int cellHeight;        // ascent plus descent
    const TGlyph* glyphs;  // kFirstChar .. kLastChar, then kSigns
    const std::uint8_t* bits;

    static constexpr char kFirstChar = ' ', kLastChar = '~';
    static constexpr char32_t kSigns[] = {U'\u00D7', U'\u2212'};  // times, minus
    // The glyph of c; characters the face lacks are drawn as blanks.
    const TGlyph& Glyph(char c) const {
        return glyphs[(c >= kFirstChar && c <= kLastChar ? c : kFirstChar) - kFirstChar];
    }
    // The same for a code point: ASCII or one of the signs.
    const TGlyph& Glyph(char32_t c) const {
        if (c < 0x80) return Glyph(static_cast<char>(c));
        for (std::size_t i = 0; i < std::size(kSigns); ++i)
            if (kSigns[i] == c) return glyphs[kLastChar - kFirstChar + 1 + i];
        return Glyph(kFirstChar);
    }
};

// The faces carried, by increasing pixel size.
std::span<const TGlyphFace> LabelFaces();

}  // namespace picture
