/*
 * Loads Qt's "qtbase" catalogue for a language in two ways: installed on the running application,
 * or held privately by TQtWords and asked directly. Neither loads anything for English, and where
 * no catalogue is found Qt's English stays.
 */
#include "QtCatalogue.h"

#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QRegularExpression>
#include <memory>
#include <string_view>

namespace additions::i18n {

QString QtCatalogueDirectory() { return QLibraryInfo::path(QLibraryInfo::TranslationsPath); }

QTranslator* UseQtCatalogue(const TLanguage& language, const QString& directory) {
    if (std::string_view(language.code) == English().code || !QCoreApplication::instance()) return nullptr;
    // "qtbase_pt_BR.qm", else "qtbase_pt.qm": the locale's own names for its language.
    auto catalogue = std::make_unique<QTranslator>(QCoreApplication::instance());
    if (!catalogue->load(QLocale(QString::fromLatin1(language.code)), QStringLiteral("qtbase"), QStringLiteral("_"),
                         directory))
        return nullptr;
    // Set before the translator goes in, because installing one lets Qt take the direction from it
    // unless one was set explicitly. A plain core application has no direction, hence the cast.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    if (!QCoreApplication::installTranslator(catalogue.get())) return nullptr;
    // From here the application, its parent, owns the catalogue; on the earlier returns the
    // unique_ptr deletes it.
    return catalogue.release();
}

TQtWords::TQtWords(const TLanguage& language, const QString& directory)
    : loaded_(std::string_view(language.code) != English().code &&
              catalogue_.load(QLocale(QString::fromLatin1(language.code)), QStringLiteral("qtbase"),
                              QStringLiteral("_"), directory)) {}

QString TQtWords::Of(const char* context, const char* source) const {
    const QString word = loaded_ ? catalogue_.translate(context, source) : QString();
    return word.isEmpty() ? QString::fromUtf8(source) : word;
}

// Reads the value back out of the finished English text, with each source as a pattern, and puts
// it into the translated source. The first source that matches wins, so a narrower one must stand
// before a wider one.
QString TQtWords::InLanguage(const char* context, const QString& english,
                             std::initializer_list<const char*> sources) const {
    for (const char* source : sources) {
        QStringList parts = QString::fromUtf8(source).split(QStringLiteral("%1"));
        // Escaped so that a source's own punctuation, such as a full stop, matches only itself.
        for (QString& part : parts) part = QRegularExpression::escape(part);
        const QRegularExpression pattern(QLatin1Char('^') + parts.join(QStringLiteral("(.*)")) + QLatin1Char('$'));
        const QRegularExpressionMatch match = pattern.match(english);
        if (match.hasMatch()) return Of(context, source).arg(match.captured(1));
    }
    return english;
}

}  // namespace additions::i18n
