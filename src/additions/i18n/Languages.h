#pragma once
// The languages the program speaks beside English, and the one in use. A language is named as
// the catalogues name it ("de", "pt_BR"); a system's or a browser's code ("pl_PL.UTF-8",
// "pt-BR", "fr-FR") finds it. The specified windows keep their own texts in every language.
#include <span>
#include <string>
#include <string_view>

namespace additions::i18n {

struct TLanguage {
    const char* code;         // as the catalogue's file names it: "en", "pt_BR"
    const char* name;         // in itself: "Polski"
    const char* decimalSign;  // "." or ","
    bool rightToLeft;
};

// English first, then the catalogues, in the order docs/languages.md lists them.
std::span<const TLanguage> Languages();
const TLanguage& English();
// The language a code names, by its whole name first ("pt_BR"), then by its language alone
// ("fr" for "fr_CA.UTF-8"), then by a country's catalogue of that language ("pt_BR" for
// "pt_PT"); none for a language the program does not have.
const TLanguage* FindLanguage(std::string_view code);

// The system's language, from the first of LANGUAGE (a list), LC_ALL, LC_MESSAGES and LANG
// that names one the program has; English if none does. environment(name) reads a variable.
const TLanguage& SystemLanguage(const char* (*environment)(const char* name));

void Use(const TLanguage& language);
const TLanguage& InUse();

// A number written with a point, as the language writes it: its decimal sign in place of
// the point.
std::string WithDecimalSign(std::string number);

}  // namespace additions::i18n
