// The Unit Square's tag in every language: the catalogue's words around the factor, the
// factor with the language's decimal sign, in the order the language reads them, and every
// character drawn from the carried glyphs (a word beyond ASCII as a run shaped at build
// time), none of them left blank.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <string_view>

#include "i18n/Catalogue.h"
#include "i18n/Languages.h"
#include "picture/Font.h"
#include "picture/LayerPainter.h"
#include "views/AreaLabel.h"

namespace {

using additions::i18n::TLanguage;

// What the carried face cannot write of the text: the characters that are neither in a
// shaped run nor among the face's own glyphs.
std::u32string Unwritten(std::string_view text, const picture::TGlyphFace& face) {
    std::u32string missing;
    for (std::size_t i = 0; i < text.size();) {
        if (const picture::TShapedRun* run = face.RunAtStartOf(text.substr(i))) {
            i += std::string_view(run->text).size();
            continue;
        }
        char32_t c;
        i += picture::CodePointAt(text, i, c);
        const bool held = (c >= U' ' && c <= U'~') ||
                          std::u32string_view(picture::TGlyphFace::kSigns, 3).find(c) != std::u32string_view::npos;
        if (!held) missing += c;
    }
    return missing;
}

TEST(AreaLabel, EveryLanguageWritesItsWordsAroundTheFactorInItsOwnOrderWithCarriedGlyphs) {
    for (const TLanguage& language : additions::i18n::Languages()) {
        SCOPED_TRACE(language.code);
        additions::i18n::Use(language);
        const std::string text = additions::views::AreaLabel(-0.25);
        const std::string factor = std::string("\u22120") + language.decimalSign + "25";
        const std::string_view words = additions::i18n::Tr("Description", "area \u00D7 %1");
        const std::string before(words.substr(0, words.find("%1")));
        EXPECT_EQ(text, language.rightToLeft ? factor + before : before + factor);
        for (const picture::TGlyphFace& face : picture::LabelFaces())
            EXPECT_TRUE(Unwritten(text, face).empty()) << face.pixelSize << " pixels";
    }
    additions::i18n::Use(additions::i18n::English());
    EXPECT_EQ(additions::views::AreaLabel(0.35), "area \u00D7 0.35");
    EXPECT_EQ(additions::views::AreaLabel(-2.3e-13), "area \u00D7 \u22122.3e\u221213");
}

// A word that joins is shaped, not drawn letter by letter: in every face the Arabic words
// are one run made at build time, of glyphs beyond the face's own ASCII and signs (their
// joined forms).
TEST(AreaLabel, TheArabicWordIsOneShapedRunInEveryFace) {
    const TLanguage& arabic = *additions::i18n::FindLanguage("ar");
    additions::i18n::Use(arabic);
    const std::string text = additions::views::AreaLabel(0.5);
    additions::i18n::Use(additions::i18n::English());
    const std::size_t word =
        std::string("0").append(arabic.decimalSign).append("5").size();  // the factor, then the words
    for (const picture::TGlyphFace& face : picture::LabelFaces()) {
        SCOPED_TRACE(face.pixelSize);
        const picture::TShapedRun* run = face.RunAtStartOf(std::string_view(text).substr(word));
        ASSERT_NE(run, nullptr);
        EXPECT_EQ(std::string_view(run->text).size(), text.size() - word) << "the whole word";
        EXPECT_GT(run->advance, 0);
        for (const picture::TPlacedGlyph& g : run->glyphs) EXPECT_GE(g.glyph, 95 + 3) << "beyond ASCII and signs";
    }
}

// The views write the tag's words again only when its key changes: determinants with one key
// are written alike, in every step of a frame's size from the smallest to the largest, with
// either sign; near a half hundredth, where a last bit may tip the rounding, there is none.
TEST(AreaLabel, DeterminantsWithOneKeyAreWrittenAlike) {
    using additions::views::AreaLabel;
    using additions::views::AreaLabelKey;
    std::mt19937_64 random(42);
    std::uniform_real_distribution<double> digits(1.0, 10.0);
    std::uniform_int_distribution<int> scale(-2, 6);
    std::uniform_real_distribution<double> step(-0.004, 0.004);
    int keyed = 0;
    for (int i = 0; i < 20000; ++i) {
        const double d = (i % 2 ? -1 : 1) * digits(random) * std::pow(10.0, scale(random));
        const double near = i % 3 ? d + step(random) : std::nextafter(d, 0.0);
        const auto key = AreaLabelKey(d);
        if (!key || key != AreaLabelKey(near)) continue;
        ++keyed;
        ASSERT_EQ(AreaLabel(d), AreaLabel(near)) << d << " and " << near;
    }
    EXPECT_GT(keyed, 10000);
    EXPECT_NE(AreaLabelKey(0.5), AreaLabelKey(-0.5));
    EXPECT_NE(AreaLabelKey(1.0), AreaLabelKey(1.01));
    for (const double unsure : {1.005, -0.125, 0.004, 0.0, -0.0, 2e6, std::nan("")})
        EXPECT_FALSE(AreaLabelKey(unsure).has_value()) << unsure;
}

}  // namespace
