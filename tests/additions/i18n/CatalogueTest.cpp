// The catalogues as the program reads them: every language holds every text, each keeping
// its placeholders, in the order the lookup needs; the languages found from the codes that
// systems and browsers give; the spoken descriptions in a language, with its decimal sign.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <regex>
#include <set>
#include <string>

#include "access/PaceInWords.h"
#include "access/PictureDescription.h"
#include "i18n/Catalogue.h"

using additions::i18n::TEntry;

namespace {

// Checks the translation tables themselves, then the way a language is found, and last the
// sentences spoken with a language in use. The keys of the German table, pairs of context and
// source text, serve as the reference set that the other tables must match. Placeholders are
// compared as multisets, so a translation may reorder them but not drop or repeat one. The
// language in use is state shared by the whole process; InLanguage switches it for the length of a
// scope, and the spoken texts are read inside such a scope.
std::multiset<std::string> Placeholders(const char* text) {
    std::multiset<std::string> found;
    const std::string s(text);
    const std::regex mark("%[1-9]");
    for (auto m = std::sregex_iterator(s.begin(), s.end(), mark); m != std::sregex_iterator(); ++m)
        found.insert(m->str());
    return found;
}

// Puts the language in use back afterwards.
class InLanguage {
public:
    // The code has to be one that FindLanguage knows, since its result is dereferenced at once.
    explicit InLanguage(const char* code) { additions::i18n::Use(*additions::i18n::FindLanguage(code)); }
    // Goes to English whatever was in use before, so these objects must not be nested: the end of
    // an inner one would leave the rest of the outer scope in English.
    ~InLanguage() { additions::i18n::Use(additions::i18n::English()); }
};

}  // namespace

TEST(Catalogue, EveryLanguageHoldsEveryTextSortedWithItsPlaceholders) {
    std::set<std::pair<std::string, std::string>> texts;
    for (const TEntry& e : additions::i18n::EntriesOf(*additions::i18n::FindLanguage("de")))
        texts.insert({e.context, e.source});
    // Keeps the comparison below from passing on tables that are all empty.
    EXPECT_GT(texts.size(), 40u);
    EXPECT_TRUE(additions::i18n::EntriesOf(additions::i18n::English()).empty());
    for (const additions::i18n::TLanguage& language : additions::i18n::Languages()) {
        // Compared by address: Languages() and English() refer to the same object. English has no
        // entries, so its set could not equal the reference.
        if (&language == &additions::i18n::English()) continue;
        SCOPED_TRACE(language.code);
        const std::span<const TEntry> entries = additions::i18n::EntriesOf(language);
        std::set<std::pair<std::string, std::string>> own;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const TEntry& e = entries[i];
            own.insert({e.context, e.source});
            EXPECT_EQ(Placeholders(e.translation), Placeholders(e.source)) << e.source << " -> " << e.translation;
            EXPECT_STRNE(e.translation, "");
            if (i > 0) {
                // Context decides first, then source, by byte value as strcmp does. The order is
                // strict, so a pair that occurs twice fails here, which the set in own would hide.
                const int c = std::strcmp(entries[i - 1].context, e.context);
                EXPECT_TRUE(c < 0 || (c == 0 && std::strcmp(entries[i - 1].source, e.source) < 0)) << e.source;
            }
        }
        EXPECT_EQ(own, texts);
    }
}

TEST(Catalogue, TheLanguageIsFoundFromSystemsAndBrowsersCodes) {
    const std::map<std::string, std::string> codes{
        {"pl", "pl"},         {"pl_PL.UTF-8", "pl"}, {"pt-BR", "pt_BR"},    {"pt_PT", "pt_BR"}, {"fr-CA", "fr"},
        {"de_AT@euro", "de"}, {"UK_ua", "uk"},       {"ar_EG.UTF-8", "ar"}, {"en_GB", "en"},    {"es-419", "es"},
    };
    for (const auto& [code, language] : codes) {
        const additions::i18n::TLanguage* found = additions::i18n::FindLanguage(code);
        ASSERT_NE(found, nullptr) << code;
        EXPECT_STREQ(found->code, language.c_str()) << code;
    }
    // An unknown code gives null, not English; falling back to English is left to SystemLanguage,
    // tested next.
    for (const char* none : {"", "xx", "ja_JP", "C", "POSIX", "_"})
        EXPECT_EQ(additions::i18n::FindLanguage(none), nullptr) << none;
}

TEST(Catalogue, TheSystemsLanguageComesFromTheFirstVariableThatNamesOne) {
    struct Case {
        std::map<std::string, std::string> environment;
        const char* language;
    };
    // Static, so that the lambda below can read it without a capture.
    static const Case* current = nullptr;
    // LC_ALL wins over LC_MESSAGES, and that over LANG. LANGUAGE is a list: from "ja:uk:de" the
    // unknown ja is skipped and uk is taken.
    const Case cases[] = {
        {{}, "en"},
        {{{"LANG", "C.UTF-8"}}, "en"},
        {{{"LANG", "pl_PL.UTF-8"}}, "pl"},
        {{{"LANG", "pl_PL.UTF-8"}, {"LC_MESSAGES", "de_DE.UTF-8"}}, "de"},
        {{{"LANG", "pl_PL.UTF-8"}, {"LC_ALL", "fr_FR.UTF-8"}, {"LC_MESSAGES", "de_DE"}}, "fr"},
        {{{"LANG", "C.UTF-8"}, {"LANGUAGE", "ja:uk:de"}}, "uk"},
        {{{"LANG", "ja_JP.UTF-8"}}, "en"},
        {{{"LANG", "ja_JP.UTF-8"}, {"LANGUAGE", "ja"}}, "en"},
    };
    for (const Case& c : cases) {
        current = &c;
        const additions::i18n::TLanguage& found = additions::i18n::SystemLanguage([](const char* name) -> const char* {
            const auto v = current->environment.find(name);
            return v == current->environment.end() ? nullptr : v->second.c_str();
        });
        EXPECT_STREQ(found.code, c.language);
    }
}

TEST(Catalogue, TheDescriptionAndThePaceSpeakTheLanguageWithItsDecimalSign) {
    additions::access::TPictureState state;
    state.shows = additions::access::TPictureState::TShows::AfterRun;
    state.corners = {THomPoint{6, -2.25, 1}, THomPoint{2, -1, 1}, THomPoint{3, -4.5, 1}};
    state.views =
        additions::views::TViewSet().With(additions::views::TView::Square).With(additions::views::TView::Names);
    // The minus is U+2212, not a hyphen. Polish writes 2.25 as 2,25, so its coordinates are parted
    // by semicolons.
    EXPECT_EQ(
        DescribePicture(state),
        "The movies have ended. Triangle A (6, \u22122.25), B (2, \u22121), C (3, \u22124.5). Shown: unit square and "
        "corner names.");
    {
        // The block must end before the Arabic object is made, or the two would overlap.
        const InLanguage polish("pl");
        EXPECT_EQ(DescribePicture(state),
                  "Filmy si\u0119 sko\u0144czy\u0142y. Tr\u00F3jk\u0105t A (6; \u22122,25), B (2; \u22121), C (3; "
                  "\u22124,5). Pokazano: kwadrat jednostkowy i nazwy wierzcho\u0142k\u00F3w.");
        EXPECT_EQ(additions::access::PaceAfterKey(1, 2), "100 ms na klatk\u0119, wolniej");
        EXPECT_EQ(additions::access::PaceInWords(1), "50 ms na klatk\u0119 (max)");
    }
    const InLanguage arabic("ar");
    // The decimal sign is U+066B, while the digits stay 2 and 25.
    EXPECT_EQ(additions::access::Spoken(2.25), "2\u066B25");
}
