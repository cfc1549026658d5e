// Qt's own texts in the language in use, from Qt's catalogue as the desktop loads it.
#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QKeySequence>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTranslator>
#include <QWidget>
#include <memory>
#include <string>
#include <string_view>

#include "i18n/Catalogue.h"
#include "i18n/qt/QtCatalogue.h"

namespace {

using additions::i18n::FindLanguage;
using additions::i18n::TQtWords;
using additions::i18n::UseQtCatalogue;

// What the menu shows beside "Copy Picture", and a dialog's Cancel button, as Qt writes them.
struct TQtTexts {
    QString copyKeys;
    QString cancel;
};
TQtTexts QtTexts() {
    QDialogButtonBox box(QDialogButtonBox::Cancel);
    return {QKeySequence(QKeySequence::Copy).toString(QKeySequence::NativeText),
            box.button(QDialogButtonBox::Cancel)->text()};
}

TEST(QtCatalogue, QtsOwnTextsSpeakEachLanguage) {
    // As Debian's qt6-translations-l10n writes them; the buttons differ in every language.
    const struct {
        const char* code;
        const char* copyKeys;
        const char* cancel;
    } cases[] = {{"de", "Strg+C", "Abbrechen"},
                 {"fr", "Ctrl+C", "Annuler"},
                 {"es", "Control+C", "Cancelar"},
                 {"pt_BR", "Ctrl+C", "Cancelar"},
                 {"pl", "Ctrl+C", "Anuluj"},
                 {"uk", "Ctrl+C", "\u0421\u043A\u0430\u0441\u0443\u0432\u0430\u0442\u0438"},
                 {"ar", "Ctrl+C", "\u0623\u0644\u063A\u0650"}};
    for (const auto& c : cases) {
        const std::unique_ptr<QTranslator> catalogue(UseQtCatalogue(*FindLanguage(c.code)));
        ASSERT_NE(catalogue, nullptr) << c.code;
        const TQtTexts texts = QtTexts();
        EXPECT_EQ(texts.copyKeys, QString::fromUtf8(c.copyKeys)) << c.code;
        EXPECT_EQ(texts.cancel, QString::fromUtf8(c.cancel)) << c.code;
    }
    // Each catalogue left with its translator: Qt is English again.
    EXPECT_EQ(QtTexts().copyKeys, QStringLiteral("Ctrl+C"));
    EXPECT_EQ(QtTexts().cancel, QStringLiteral("Cancel"));
}

TEST(QtCatalogue, ThePagesKeyNamesAreTheOnesQtShowsInTheDesktopsMenu) {
    // The page has no Qt to name the keys beside its menu's entries; its catalogue names
    // them, and must name them as Qt's own catalogue does on the desktop.
    const struct {
        const char* source;
        QKeySequence keys;
    } keys[] = {{"Ctrl+C", QKeySequence::Copy},
                {"Ctrl+S", QKeySequence::Save},
                {"Right", QKeySequence(Qt::Key_Right)},
                {"Space", QKeySequence(Qt::Key_Space)}};
    for (const additions::i18n::TLanguage& language : additions::i18n::Languages()) {
        if (&language == &additions::i18n::English()) continue;
        SCOPED_TRACE(language.code);
        const std::unique_ptr<QTranslator> catalogue(UseQtCatalogue(language));
        ASSERT_NE(catalogue, nullptr);
        additions::i18n::Use(language);
        for (const auto& k : keys) {
            // Qt's Arabic leaves the space bar's name in English; the page names it in Arabic.
            if (language.code == std::string_view("ar") && k.source == std::string_view("Space")) continue;
            EXPECT_EQ(std::string(additions::i18n::Tr("Keys", k.source)),
                      k.keys.toString(QKeySequence::NativeText).toStdString())
                << k.source;
        }
        additions::i18n::Use(additions::i18n::English());
    }
}

TEST(QtCatalogue, EnglishAndALanguageQtHasNoCatalogueForKeepQtsEnglish) {
    EXPECT_EQ(UseQtCatalogue(additions::i18n::English()), nullptr);
    const QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    EXPECT_EQ(UseQtCatalogue(*FindLanguage("pl"), empty.path()), nullptr);
    // The words looked up without an application, for the command line, give way the same.
    EXPECT_EQ(TQtWords(*FindLanguage("pl"), empty.path()).Of("QCommandLineParser", "Options:"), "Options:");
    EXPECT_EQ(TQtWords(additions::i18n::English()).Of("QCommandLineParser", "Options:"), "Options:");
    EXPECT_EQ(TQtWords(*FindLanguage("pl")).Of("QCommandLineParser", "Options:"), "Opcje:");
    EXPECT_EQ(QtTexts().copyKeys, QStringLiteral("Ctrl+C"));
    EXPECT_EQ(QtTexts().cancel, QStringLiteral("Cancel"));
}

TEST(QtCatalogue, ARightToLeftCatalogueLeavesTheApplicationLeftToRight) {
    // Qt turns an application right to left when its catalogue says so; the designed windows
    // keep their layout in every language.
    const std::unique_ptr<QTranslator> arabic(UseQtCatalogue(*FindLanguage("ar")));
    ASSERT_NE(arabic, nullptr);
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    EXPECT_EQ(QWidget().layoutDirection(), Qt::LeftToRight);
}

}  // namespace
