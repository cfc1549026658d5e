/*
 * Holds the table of languages and a pointer to the one in use, English at the start. A code is
 * brought to the table's spelling, then matched in up to three passes; the system's variables go
 * through the same search. Finding a language changes nothing by itself: only Use moves the
 * pointer, which InUse and WithDecimalSign then read.
 */
#include "Languages.h"

#include <array>
#include <cctype>

namespace additions::i18n {

namespace {

constexpr std::array kLanguages{
    TLanguage{"en", "English", ".", false},
    TLanguage{"de", "Deutsch", ",", false},
    TLanguage{"fr", "Fran\u00E7ais", ",", false},
    TLanguage{"es", "Espa\u00F1ol", ",", false},
    TLanguage{"pt_BR", "Portugu\u00EAs (Brasil)", ",", false},
    TLanguage{"pl", "Polski", ",", false},
    TLanguage{"uk", "\u0423\u043A\u0440\u0430\u0457\u043D\u0441\u044C\u043A\u0430", ",", false},
    TLanguage{"ar", "\u0627\u0644\u0639\u0631\u0628\u064A\u0629", "\u066B", true},
};

const TLanguage* inUse = &kLanguages[0];

// "pt-BR.UTF-8@euro" as "pt_BR": the language and the country, no encoding or variant.
std::string Normalised(std::string_view code) {
    std::string out;
    for (char c : code) {
        if (c == '.' || c == '@') break;
        out += c == '-' ? '_' : c;
    }
    // Without a '_' the cut is npos, so the whole code is put in small letters: "DE" becomes "de".
    // With one, "PT-br" becomes "pt_BR".
    const std::size_t cut = out.find('_');
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = static_cast<char>(i < cut ? std::tolower(static_cast<unsigned char>(out[i]))
                                           : std::toupper(static_cast<unsigned char>(out[i])));
    return out;
}

}  // namespace

std::span<const TLanguage> Languages() { return kLanguages; }
const TLanguage& English() { return kLanguages[0]; }

const TLanguage* FindLanguage(std::string_view code) {
    const std::string whole = Normalised(code);
    if (whole.empty()) return nullptr;
    for (const TLanguage& l : kLanguages)
        if (whole == l.code) return &l;
    // "fr_CA" is cut to "fr"; a code without '_' stays whole.
    const std::string language = whole.substr(0, whole.find('_'));
    for (const TLanguage& l : kLanguages)
        if (language == l.code) return &l;
    // A country's own catalogue serves the language elsewhere: Brazil's Portuguese in Portugal.
    for (const TLanguage& l : kLanguages)
        if (std::string_view(l.code).starts_with(language + "_")) return &l;
    return nullptr;
}

const TLanguage& SystemLanguage(const char* (*environment)(const char* name)) {
    const auto value = [&](const char* name) {
        const char* v = environment(name);
        return std::string_view(v ? v : "");
    };
    // LANGUAGE is the user's list of languages in order: it comes first, even under a C
    // locale, where a system gives no language of its own.
    for (std::string_view list = value("LANGUAGE"); !list.empty();) {
        const std::size_t colon = list.find(':');
        // A language the table lacks is passed over, so "xx:pl" gives Polish.
        if (const TLanguage* l = FindLanguage(list.substr(0, colon))) return *l;
        list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
    }
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (!value(name).empty()) {
            // The first variable that is not empty decides: with LC_ALL as "C", LANG is not read
            // and the result is English.
            const TLanguage* l = FindLanguage(value(name));
            return l ? *l : English();
        }
    return English();
}

// Only the address is kept, so the language must outlive its use, as the table's entries do.
void Use(const TLanguage& language) { inUse = &language; }
const TLanguage& InUse() { return *inUse; }

std::string WithDecimalSign(std::string number) {
    const std::string_view sign = inUse->decimalSign;
    if (sign == ".") return number;
    std::string out;
    // Built anew rather than changed in place, since a sign can take more than one byte, as the
    // Arabic one does in UTF-8.
    for (char c : number) out += c == '.' ? std::string(sign) : std::string(1, c);
    return out;
}

}  // namespace additions::i18n
