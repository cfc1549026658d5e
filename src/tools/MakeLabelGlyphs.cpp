// Build step: rasterizes the label font at the pixel sizes the build names, monochrome with
// the font's own hinting, into a C++ table the canvas draws from. One table serves every
// target, so the label pixels are the same on all of them.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Glyph {
    int left, top, width, height, advance;
    std::size_t bitsAt;
};

int Fail(const char* what, const char* detail) {
    std::fprintf(stderr, "make_label_glyphs: %s%s\n", what, detail);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: make_label_glyphs <font file> <output.cpp> <pixel size>...\n");
        return 2;
    }
    FT_Library library;
    FT_Face face;
    if (FT_Init_FreeType(&library) != 0) return Fail("FreeType does not start", "");
    if (FT_New_Face(library, argv[1], 0, &face) != 0) return Fail("cannot read the font ", argv[1]);

    std::string out =
        "// Made by make_label_glyphs from the label font; do not edit.\n"
        "#include \"picture/LabelGlyphs.h\"\n\nnamespace picture {\nnamespace {\n\n";
    std::vector<int> sizes;
    for (int i = 3; i < argc; ++i) sizes.push_back(std::atoi(argv[i]));
    std::vector<int> cells;
    for (int size : sizes) {
        if (FT_Set_Pixel_Sizes(face, 0, size) != 0) return Fail("the font has no size ", argv[3]);
        const int ascent = static_cast<int>(face->size->metrics.ascender >> 6);
        const int descent = static_cast<int>(-(face->size->metrics.descender >> 6));
        cells.push_back(ascent + descent);
        std::vector<Glyph> glyphs;
        std::vector<unsigned char> bits;
        std::vector<FT_ULong> chars;
        for (FT_ULong c = ' '; c <= '~'; ++c) chars.push_back(c);
        // The signs the views write beside the picture: U+00D7 and U+2212.
        for (FT_ULong c : {0xD7UL, 0x2212UL}) chars.push_back(c);
        for (FT_ULong c : chars) {
            if (FT_Load_Char(face, c, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO | FT_LOAD_MONOCHROME) != 0)
                return Fail("a character does not render", "");
            const FT_GlyphSlot g = face->glyph;
            const FT_Bitmap& b = g->bitmap;
            if (b.pixel_mode != FT_PIXEL_MODE_MONO && b.rows > 0) return Fail("not a monochrome bitmap", "");
            glyphs.push_back({g->bitmap_left, ascent - g->bitmap_top, static_cast<int>(b.width),
                              static_cast<int>(b.rows), static_cast<int>(g->advance.x >> 6), bits.size()});
            const int rowBytes = (static_cast<int>(b.width) + 7) / 8;
            for (unsigned row = 0; row < b.rows; ++row)
                for (int i = 0; i < rowBytes; ++i) bits.push_back(b.buffer[row * b.pitch + i]);
        }
        out += "constexpr std::uint8_t kBits" + std::to_string(size) + "[] = {";
        for (std::size_t i = 0; i < bits.size(); ++i)
            out += (i == 0 ? "\n    " : i % 24 ? "," : ",\n    ") + std::to_string(bits[i]);
        out += "\n};\n\nconstexpr TGlyph kGlyphs" + std::to_string(size) + "[] = {\n";
        for (const Glyph& g : glyphs) {
            char line[96];
            std::snprintf(line, sizeof line, "    {%d, %d, %d, %d, %d, %zu},\n", g.left, g.top, g.width, g.height,
                          g.advance, g.bitsAt);
            out += line;
        }
        out += "};\n\n";
    }
    out += "constexpr TGlyphFace kFaces[] = {\n";
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const std::string s = std::to_string(sizes[i]);
        out += "    {" + s + ", " + std::to_string(cells[i]) + ", kGlyphs" + s + ", kBits" + s + "},\n";
    }
    out +=
        "};\n\n}  // namespace\n\nstd::span<const TGlyphFace> LabelFaces() { return kFaces; }\n\n}  // namespace "
        "picture\n";
    FT_Done_Face(face);
    FT_Done_FreeType(library);

    FILE* file = std::fopen(argv[2], "wb");
    if (!file) return Fail("cannot write ", argv[2]);
    const bool written = std::fwrite(out.data(), 1, out.size(), file) == out.size();
    return std::fclose(file) == 0 && written ? 0 : Fail("cannot write ", argv[2]);
}
