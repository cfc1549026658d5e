// "Print Worksheet…" in the drawing window's menu: where it stands, the dialog that refuses a
// list it cannot read where it was typed, and the sheet its child writes while a movie plays.
#include <QCheckBox>
#include <QDialog>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>

#include "apps/desktop/DesktopAdditions.h"
#include "program/ProgramFixture.h"
#include "worksheet/qt/WorksheetDialog.h"
#include "worksheet/qt/WorksheetPrinting.h"

namespace {

using additions::worksheet::TWorksheetDialog;
using additions::worksheet::TWorksheetPrinting;

// Matches the whole text exactly, at any depth below the given widget, and gives the first hit or
// null. Null also serves as an answer: the link test uses it to show that a button is absent.
template <class Widget>
Widget* Named(QWidget& in, const QString& text) {
    for (Widget* w : in.findChildren<Widget*>())
        if (w->text() == text) return w;
    return nullptr;
}

// Only a visible dialog counts, since a closed one may still be among the top-level widgets. With
// two open at once, which one is returned would depend on the order Qt lists them in.
TWorksheetDialog* OpenDialog() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* dialog = dynamic_cast<TWorksheetDialog*>(w); dialog && dialog->isVisible()) return dialog;
    return nullptr;
}

}  // namespace

class WorksheetPrintingTest : public ProgramTest {
protected:
    TDesktopAdditions* program = nullptr;
    TWorksheetPrinting* printing = nullptr;
    QTemporaryDir dir;
    std::vector<QString> shownErrors;

    // The base's SetUp goes first because Draw2D and Control_Panel are dereferenced right after
    // it.
    void SetUp() override {
        ProgramTest::SetUp();
        program = new TDesktopAdditions(*Draw2D, *Control_Panel);
        // Both lambdas ask the program at the moment they are called, so they give the views and
        // the map as they stand then, not as they were during set-up.
        printing = new TWorksheetPrinting(
            *Draw2D, program->Menu().Menu(), program->Menu().SaveMovies(), [this] { return program->Views().Shown(); },
            [this] { return program->YourMap().CommandLineOptions(); });
        printing->Program = GEOMOVIES_EXE;
        // Messages are gathered here, so a test can tell that none came or read the words of the
        // one that did.
        printing->ShowError = [this](const QString& message) { shownErrors.push_back(message); };
    }
};

TEST_F(WorksheetPrintingTest, TheEntryStandsAfterSaveMoviesAsGif) {
    const QList<QAction*> entries = program->Menu().Menu().actions();
    const qsizetype gif = entries.indexOf(&program->Menu().SaveMovies());
    // indexOf gives -1 for an entry that is not in the menu, and gif + 1 would then quietly point
    // at the first entry.
    ASSERT_GE(gif, 0);
    ASSERT_LT(gif + 1, entries.size());
    EXPECT_EQ(entries[gif + 1], &printing->Entry());
    EXPECT_EQ(printing->Entry().text(), QString("Print Worksheet\u2026"));
}

TEST_F(WorksheetPrintingTest, TheDialogSaysWhatIsWrongWithAListAndWritesTheSheetItChose) {
    const QString path = dir.filePath("sheet.pdf");
    QString proposed;
    // Answers at once with a fixed path in place of a person choosing, so the offered name is
    // already in proposed when click() returns.
    printing->ChooseFile = [&](const QString& offered, std::function<void(const QString&)> chosen) {
        proposed = offered;
        chosen(path);
    };
    printing->Entry().trigger();
    TWorksheetDialog* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    auto* moments = dialog->findChild<QLineEdit*>();
    ASSERT_NE(moments, nullptr);
    EXPECT_EQ(moments->text(), "rotation:25,flip:21,scaling:20");
    QPushButton* save = Named<QPushButton>(*dialog, "Save as PDF\u2026");
    ASSERT_NE(save, nullptr);

    // Flip has 41 frames, so flip:42 is the first frame past the end. The label is looked up by
    // its full text, quotation marks included, so a change of wording fails here too.
    const struct {
        const char* typed;
        const char* says;
    } refused[] = {{"flip:42", "\"flip:42\" is not a moment: write the movie and the frame, such as flip:21."},
                   {"", "Write 1 to 12 moments, comma-separated."}};
    for (const auto& r : refused) {
        moments->setText(r.typed);
        save->click();
        EXPECT_TRUE(dialog->isVisible()) << r.typed;
        EXPECT_TRUE(Named<QLabel>(*dialog, r.says)) << r.typed;
    }
    // Still empty after both refusals: neither list got as far as the choice of a file.
    EXPECT_TRUE(proposed.isEmpty());

    moments->setText("flip:21,scaling:20");
    Named<QCheckBox>(*dialog, "With the answers")->setChecked(true);
    save->click();
    EXPECT_TRUE(proposed.endsWith("worksheet.pdf"));
    // A movie plays on while the child writes.
    ClickTriangle();
    // The wait keeps Qt's events running, for 30 seconds at most. The error list and the file mean
    // something only once writing is over; checked earlier, an empty list would prove nothing.
    QTRY_VERIFY_WITH_TIMEOUT(!printing->Writing(), 30000);
    EXPECT_TRUE(shownErrors.empty());
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // A PDF file begins with these five bytes; what is drawn on the sheet is not checked here.
    EXPECT_TRUE(written.read(5) == "%PDF-");
}

// Qt's print dialog comes from the program's module; printed to a PDF file, the sheet is
// written there.
TEST_F(WorksheetPrintingTest, PrintedToAFileTheSheetIsWrittenThere) {
    const QString path = dir.filePath("printed.pdf");
    printing->Entry().trigger();
    TWorksheetDialog* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    dialog->findChild<QLineEdit*>()->setText("flip:21");
    Named<QPushButton>(*dialog, "Print\u2026")->click();
    QDialog* printDialog = nullptr;
    // Looked up while the click has already returned, so this works only if the print dialog is
    // shown without blocking. The class is matched by name, and QDialog is enough to accept it.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->inherits("QPrintDialog") && w->isVisible()) printDialog = qobject_cast<QDialog*>(w);
    // If no dialog came up, the first error shown, if there is one, explains the failure.
    ASSERT_NE(printDialog, nullptr) << (shownErrors.empty() ? "" : shownErrors[0].toStdString());
    // With no printer at hand the dialog prints to a file, named in its own field.
    auto* file = printDialog->findChild<QLineEdit*>("filename");
    ASSERT_NE(file, nullptr);
    file->setText(path);
    printDialog->accept();
    QTRY_VERIFY_WITH_TIMEOUT(!printing->Writing(), 30000);
    EXPECT_TRUE(shownErrors.empty());
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.read(5) == "%PDF-");
}

TEST_F(WorksheetPrintingTest, AFileThatCannotBeWrittenIsSaidInTheWritersOwnWords) {
    // Nothing creates the folder "missing" inside the fresh temporary directory, so the file
    // cannot be opened there. Write is called directly, without the dialog.
    printing->Write({"flip:21", {}, false, false}, dir.filePath("missing/sheet.pdf"));
    QTRY_VERIFY_WITH_TIMEOUT(!printing->Writing(), 30000);
    ASSERT_EQ(shownErrors.size(), 1u);
    EXPECT_TRUE(shownErrors[0].startsWith("cannot write")) << shownErrors[0].toStdString();
}

TEST_F(WorksheetPrintingTest, CopyLinkGivesThePagesLinkToTheSheetWhereTheSiteIsKnown) {
    printing->Entry().trigger();
    TWorksheetDialog* plain = OpenDialog();
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(Named<QPushButton>(*plain, "Copy Link"), nullptr);
    // Closed before the next one opens, so that OpenDialog can only find the dialog made after
    // OfferLinks.
    plain->close();

    printing->OfferLinks("https://school.example/geomovies/");
    printing->Entry().trigger();
    TWorksheetDialog* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    // The list includes map:60 because a link carries the class's map only when one of its moments
    // is the map's; with flip:21 alone, "&map=1,0,0,1" would not be there.
    dialog->findChild<QLineEdit*>()->setText("flip:21,map:60");
    Named<QCheckBox>(*dialog, "Corner Names")->setChecked(true);
    Named<QCheckBox>(*dialog, "With the answers")->setChecked(true);
    Named<QPushButton>(*dialog, "Copy Link")->click();
    // The class's map as "Your Map" holds it: the identity until one is typed.
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              "https://school.example/geomovies/#sheet=flip:21,map:60&show=names&answers=1&map=1,0,0,1");
    EXPECT_TRUE(dialog->isVisible());
    dialog->close();
}
