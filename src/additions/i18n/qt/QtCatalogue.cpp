#include "QtCatalogue.h"

#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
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
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    if (!QCoreApplication::installTranslator(catalogue.get())) return nullptr;
    return catalogue.release();
}

}  // namespace additions::i18n
