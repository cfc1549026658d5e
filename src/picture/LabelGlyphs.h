#pragma once
// The glyphs the canvas writes its text with. The program carries them, rasterized once at
// build time, monochrome, so that every desktop, the exports and the browser draw the same
// label pixels whatever fonts the system has.
#include <cstdint>
#include <iterator>
#include <span>
#include <string_view>

namespace picture {

// One character: its pixels, a bit a pixel, rows MSB first, (width + 7) / 8 bytes a row;
// where they stand against the pen (left) and the top of the character cell (top); and how
// far the pen moves on.
struct TGlyph {
    std::int16_t left, top;
    std::uint8_t width, height, advance;
    std::uint32_t bitsAt;  // offset into the face's bits
};

// A glyph of a shaped run: which of the face's glyphs, and where it stands against the
// run's pen (y down).
struct TPlacedGlyph {
    std::uint16_t glyph;
    std::int16_t x, y;
};

// A text shaped at build time (its letters joined, in the order they are seen) as the
// face's glyphs placed in a row; text is its UTF-8, as the program writes it.
struct TShapedRun {
    const char* text;
    std::span<const TPlacedGlyph> glyphs;
    int advance;
};

// One face at one pixel size: the printable ASCII characters, ' ' to '~', then the few
// signs that the views over the picture write (kSigns), then the glyphs its shaped runs use.
struct TGlyphFace {
    int pixelSize;
    int cellHeight;        // ascent plus descent
    const TGlyph* glyphs;  // kFirstChar .. kLastChar, then kSigns, then the runs' glyphs
    const std::uint8_t* bits;
    std::span<const TShapedRun> runs;  // the words the picture writes beyond ASCII

    static constexpr char kFirstChar = ' ', kLastChar = '~';
    // times, minus, the Arabic decimal sign
    static constexpr char32_t kSigns[] = {U'\u00D7', U'\u2212', U'\u066B'};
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
    // The longest shaped run that text begins with, if any.
    const TShapedRun* RunAtStartOf(std::string_view text) const {
        const TShapedRun* found = nullptr;
        for (const TShapedRun& run : runs) {
            const std::string_view key = run.text;
            if (!key.empty() && text.starts_with(key) && (!found || key.size() > std::string_view(found->text).size()))
                found = &run;
        }
        return found;
    }
};

// The faces carried, by increasing pixel size.
std::span<const TGlyphFace> LabelFaces();

}  // namespace picture
