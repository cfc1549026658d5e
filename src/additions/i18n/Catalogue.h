#pragma once
// The program's added texts in the language in use, from the catalogues: one Qt Linguist
// file for each language (src/translations/), made at build time into a table for the
// toolkit-free parts and the page, and into Qt's own files for the Qt parts. A text is
// marked for the catalogues by calling Tr on it: lupdate reads Tr as Qt's translate().
#include <initializer_list>
#include <string>

#include "Languages.h"

// Marks a text kept in a table for the catalogues, to be looked up with Tr where it is used;
// lupdate reads it as Qt's own macro of that name, which the toolkit-free parts do not have.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, source) source
#endif

namespace additions::i18n {

// The text in the language in use; the source itself in English, or where the catalogue
// leaves it in English on purpose.
const char* Tr(const char* context, const char* source);

// The text with %1, %2, ... replaced by the values, in whatever order the language puts them.
std::string Filled(const char* text, std::initializer_list<std::string> values);

// One translated text as the table holds it.
struct TEntry {
    const char* context;
    const char* source;
    const char* translation;
};
// The table of a language, sorted by context and then source; empty for English.
std::span<const TEntry> EntriesOf(const TLanguage& language);

}  // namespace additions::i18n
