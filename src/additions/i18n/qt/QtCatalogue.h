#pragma once
// Qt's own texts in the language in use: the keys' names beside the menu's entries
// ("Strg+C"), the file dialog's and the message boxes' buttons. They come from Qt's own
// catalogue of the language (Debian's qt6-translations-l10n), not from the program's.
#include <QString>
#include <QTranslator>
#include <initializer_list>

#include "i18n/Languages.h"

namespace additions::i18n {

// Where Qt keeps its catalogues on this system.
QString QtCatalogueDirectory();

// Installs Qt's catalogue of the language on the running application, and returns it; none
// for English, or for a language Qt has no catalogue for in the directory, which then keeps
// Qt's English without a word. Qt would turn the whole application right to left with a
// right-to-left catalogue; the designed windows keep their layout, so the application's
// direction is held left to right, and each added window sets its own.
QTranslator* UseQtCatalogue(const TLanguage& language, const QString& directory = QtCatalogueDirectory());

// Qt's words in a language, looked up in its catalogue without an application: for what Qt
// writes before the windows start, the help's headings and the command line's errors. Qt's
// English where the language has no catalogue.
class TQtWords {
public:
    explicit TQtWords(const TLanguage& language, const QString& directory = QtCatalogueDirectory());
    QString Of(const char* context, const char* source) const;
    // A text Qt wrote in English from one of the sources, with its %1, in the language:
    // "Unknown option 'x'." from "Unknown option '%1'."; any other text as it is.
    QString InLanguage(const char* context, const QString& english, std::initializer_list<const char*> sources) const;

private:
    QTranslator catalogue_;
    bool loaded_;
};

}  // namespace additions::i18n
