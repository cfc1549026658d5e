// Build step: rasterizes the label font at the pixel sizes the build names, monochrome with
// the font's own hinting, into a C++ table the canvas draws from. One table serves every
// target, so the label pixels are the same on all of them.
// The words the picture writes in the class's language are shaped here too, with HarfBuzz,
// from each catalogue's translation of the texts named after --shape: each part of a
// translation around its %1 that holds a letter beyond ASCII becomes a run of placed glyphs
// (Arabic joined, in the order it is seen), and the glyphs it needs join the face's table.
// So the picture core draws them with no shaper of its own, on every target alike.
// Usage: make_label_glyphs FONT OUT.cpp SIZE... [--shape CONTEXT SOURCE CATALOGUE.json...]
#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>
#include <hb.h>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

struct Glyph {
    int left, top, width, height, advance;
    std::size_t bitsAt;
};

struct Placed {
    int glyph;  // in the face's table
    int x, y;
};

struct Run {
    std::string text;
    std::vector<Placed> glyphs;
    int advance = 0;
};

constexpr FT_Int32 kLoad = FT_LOAD_TARGET_MONO | FT_LOAD_MONOCHROME;
// The signs the views write beside the picture: times, minus, the Arabic decimal sign.
constexpr FT_ULong kSigns[] = {0xD7, 0x2212, 0x66B};

int Fail(const char* what, const std::string& detail) {
    std::fprintf(stderr, "make_label_glyphs: %s%s\n", what, detail.c_str());
    return 1;
}

// A character the face's table holds by itself, drawn alone.
bool InTable(char32_t c) {
    if (c >= U' ' && c <= U'~') return true;
    for (FT_ULong sign : kSigns)
        if (sign == c) return true;
    return false;
}

// The parts around %1 of each catalogue's translation of the text, that need shaping.
bool PartsToShape(const std::string& context, const std::string& source, const std::vector<std::string>& files,
                  std::set<std::string>& parts, std::string& error) {
    for (const std::string& path : files) {
        QFile file(QString::fromStdString(path));
        if (!file.open(QIODevice::ReadOnly)) return error = path + ": " + file.errorString().toStdString(), false;
        const QJsonObject all = QJsonDocument::fromJson(file.readAll()).object();
        const QString translation = all.value(QString::fromStdString(context))
                                        .toObject()
                                        .value(QString::fromStdString(source))
                                        .toString(QString::fromStdString(source));
        for (const QString& part : translation.split(QStringLiteral("%1"))) {
            const std::u32string points = part.toStdU32String();
            bool plain = true;
            for (char32_t c : points) plain = plain && InTable(c);
            if (!plain) parts.insert(part.toStdString());
        }
    }
    return true;
}

class Face {
public:
    Face(FT_Face face, int size) : face_(face), size_(size) {}

    bool Add(FT_UInt index, Glyph& glyph) {
        if (FT_Load_Glyph(face_, index, FT_LOAD_RENDER | kLoad) != 0) return false;
        const FT_GlyphSlot g = face_->glyph;
        const FT_Bitmap& b = g->bitmap;
        if (b.pixel_mode != FT_PIXEL_MODE_MONO && b.rows > 0) return false;
        const int ascent = static_cast<int>(face_->size->metrics.ascender >> 6);
        glyph = {g->bitmap_left,
                 ascent - g->bitmap_top,
                 static_cast<int>(b.width),
                 static_cast<int>(b.rows),
                 static_cast<int>(g->advance.x >> 6),
                 bits.size()};
        const int rowBytes = (static_cast<int>(b.width) + 7) / 8;
        for (unsigned row = 0; row < b.rows; ++row)
            for (int i = 0; i < rowBytes; ++i) bits.push_back(b.buffer[row * b.pitch + i]);
        return true;
    }

    bool AddChar(FT_ULong c) {
        Glyph g;
        if (!Add(FT_Get_Char_Index(face_, c), g)) return false;
        glyphs.push_back(g);
        return true;
    }

    // The glyph of that index in the table, added the first time a run needs it.
    int Shaped(FT_UInt index) {
        if (auto found = byIndex_.find(index); found != byIndex_.end()) return found->second;
        Glyph g;
        if (!Add(index, g)) return -1;
        glyphs.push_back(g);
        return byIndex_[index] = static_cast<int>(glyphs.size()) - 1;
    }

    // The text shaped as HarfBuzz finds its script and direction, without kerning, which
    // the table's other text does not have either; positions rounded to whole pixels.
    bool Shape(hb_font_t* font, const std::string& text, Run& run) {
        hb_buffer_t* buffer = hb_buffer_create();
        hb_buffer_add_utf8(buffer, text.data(), static_cast<int>(text.size()), 0, static_cast<int>(text.size()));
        hb_buffer_guess_segment_properties(buffer);
        hb_feature_t noKerning;
        hb_feature_from_string("-kern", -1, &noKerning);
        hb_shape(font, buffer, &noKerning, 1);
        unsigned count = 0;
        const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
        const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
        run = {text, {}, 0};
        int pen = 0;  // 26.6
        bool whole = true;
        for (unsigned i = 0; i < count && whole; ++i) {
            if (infos[i].codepoint == 0) whole = false;  // the font lacks a character
            const int glyph = Shaped(infos[i].codepoint);
            whole = whole && glyph >= 0;
            run.glyphs.push_back(
                {glyph, (pen + positions[i].x_offset + 32) >> 6, -((positions[i].y_offset + 32) >> 6)});
            pen += positions[i].x_advance;
        }
        run.advance = (pen + 32) >> 6;
        hb_buffer_destroy(buffer);
        return whole;
    }

    std::vector<Glyph> glyphs;
    std::vector<unsigned char> bits;
    std::vector<Run> runs;

private:
    FT_Face face_;
    int size_;
    std::map<FT_UInt, int> byIndex_;
};

std::string Escaped(const std::string& text) {
    std::string out;
    for (unsigned char c : text) {
        char octal[8];
        std::snprintf(octal, sizeof octal, "\\%03o", c);
        out += c < 0x80 && c != '"' && c != '\\' ? std::string(1, static_cast<char>(c)) : std::string(octal);
    }
    return out;
}

std::string TableOf(Face& face, int size) {
    const std::string s = std::to_string(size);
    std::string out = "constexpr std::uint8_t kBits" + s + "[] = {";
    for (std::size_t i = 0; i < face.bits.size(); ++i)
        out += (i == 0 ? "\n    " : i % 24 ? "," : ",\n    ") + std::to_string(face.bits[i]);
    out += "\n};\n\nconstexpr TGlyph kGlyphs" + s + "[] = {\n";
    for (const Glyph& g : face.glyphs) {
        char line[96];
        std::snprintf(line, sizeof line, "    {%d, %d, %d, %d, %d, %zu},\n", g.left, g.top, g.width, g.height,
                      g.advance, g.bitsAt);
        out += line;
    }
    out += "};\n\n";
    for (std::size_t r = 0; r < face.runs.size(); ++r) {
        out += "constexpr TPlacedGlyph kRun" + s + "_" + std::to_string(r) + "[] = {";
        for (const Placed& p : face.runs[r].glyphs)
            out += "{" + std::to_string(p.glyph) + ", " + std::to_string(p.x) + ", " + std::to_string(p.y) + "}, ";
        out += "};\n";
    }
    if (face.runs.empty()) return out;
    out += "constexpr TShapedRun kRuns" + s + "[] = {\n";
    for (std::size_t r = 0; r < face.runs.size(); ++r)
        out += "    {\"" + Escaped(face.runs[r].text) + "\", kRun" + s + "_" + std::to_string(r) + ", " +
               std::to_string(face.runs[r].advance) + "},\n";
    return out + "};\n\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr,
                     "usage: make_label_glyphs <font file> <output.cpp> <pixel size>... "
                     "[--shape <context> <source> <catalogue.json>...]\n");
        return 2;
    }
    std::vector<int> sizes;
    int at = 3;
    for (; at < argc && std::string(argv[at]) != "--shape"; ++at) sizes.push_back(std::atoi(argv[at]));
    std::set<std::string> parts;
    if (at < argc) {
        if (argc - at < 3) return Fail("--shape needs a context and a source", "");
        std::string error;
        if (!PartsToShape(argv[at + 1], argv[at + 2], std::vector<std::string>(argv + at + 3, argv + argc), parts,
                          error))
            return Fail("cannot read a catalogue: ", error);
    }
    FT_Library library;
    FT_Face face;
    if (FT_Init_FreeType(&library) != 0) return Fail("FreeType does not start", "");
    if (FT_New_Face(library, argv[1], 0, &face) != 0) return Fail("cannot read the font ", argv[1]);

    std::string out =
        "// Made by make_label_glyphs from the label font; do not edit.\n"
        "#include \"picture/LabelGlyphs.h\"\n\nnamespace picture {\nnamespace {\n\n";
    std::vector<int> cells;
    for (int size : sizes) {
        if (FT_Set_Pixel_Sizes(face, 0, size) != 0) return Fail("the font has no size ", std::to_string(size));
        const int ascent = static_cast<int>(face->size->metrics.ascender >> 6);
        const int descent = static_cast<int>(-(face->size->metrics.descender >> 6));
        cells.push_back(ascent + descent);
        Face table(face, size);
        for (FT_ULong c = ' '; c <= '~'; ++c)
            if (!table.AddChar(c)) return Fail("a character does not render", "");
        for (FT_ULong c : kSigns)
            if (!table.AddChar(c)) return Fail("a sign does not render", "");
        hb_font_t* font = hb_ft_font_create_referenced(face);
        hb_ft_font_set_load_flags(font, kLoad);
        for (const std::string& part : parts) {
            Run run;
            if (!table.Shape(font, part, run)) return Fail("the font lacks a character of ", part);
            table.runs.push_back(std::move(run));
        }
        hb_font_destroy(font);
        out += TableOf(table, size);
    }
    out += "constexpr TGlyphFace kFaces[] = {\n";
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const std::string s = std::to_string(sizes[i]);
        const std::string runs = parts.empty() ? "{}" : "kRuns" + s;
        out += "    {" + s + ", " + std::to_string(cells[i]) + ", kGlyphs" + s + ", kBits" + s + ", " + runs + "},\n";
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
