// The drawing window's context menu: copy and save the picture, and record the movies as a
// GIF while a movie plays, with the file dialog and the message box replaced.
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>

#include "apps/desktop/DesktopAdditions.h"
#include "export/qt/MoviesRecorder.h"
#include "menu/qt/DrawingMenu.h"
#include "moment/MomentLink.h"
#include "program/ProgramFixture.h"
#include "support/RunProgram.h"
#include "forms/BitmapImage.h"

namespace {

// Drives the drawing window's context menu in the running program and compares what it copies,
// saves and records with the window's picture or with the command line's output. DrawingMenuTest
// replaces the file dialog and the message box by functions that note their calls and answer from
// chosenPath, so a test sets that path before it triggers an entry. A recording goes on after its
// entry has returned, and its file or error is looked at after WaitForTheRecording. Pictures are
// brought to one pixel format first, so that a difference in format does not count.
// MomentLinkMenuTest starts the additions with a page address instead.
QImage Comparable(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

// A file that cannot be opened reads as empty, so two missing files would compare equal. The tests
// therefore first assert that the command line run writing one of them ended with status 0.
QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

// The pointers menu and recorder lead into the additions made for the current windows. After the
// forms are freed and created again, MakeMenu has to run again before either is used.
class DrawingMenuTest : public ProgramTest {
protected:
    additions::menu::TDrawingMenu* menu = nullptr;
    additions::exporting::TMoviesRecorder* recorder = nullptr;
    QTemporaryDir dir;
    QString chosenPath;          // what the replaced dialog answers; empty: cancelled
    std::vector<QString> asked;  // the names the dialog proposed
    std::vector<QString> shownErrors;

    void SetUp() override {
        ProgramTest::SetUp();
        MakeMenu();
    }
    // The menu on the drawing window, as the program starts it.
    void MakeMenu() {
        auto* program = new TDesktopAdditions(*Draw2D, *Control_Panel);
        menu = &program->Menu();
        recorder = &program->Recorder();
        // The replacement answers at once, before trigger() returns, so a test can look at asked
        // right after it. For a cancelled dialog the callback is not called at all.
        menu->ChooseFile = [this](QWidget&, const QString&, const QString& proposed, const QString&,
                                  std::function<void(const QString&)> chosen) {
            asked.push_back(proposed);
            if (!chosenPath.isEmpty()) chosen(chosenPath);
        };
        menu->ShowError = [this](const QString& message) { shownErrors.push_back(message); };
        // Set here and not in SetUp, because each new TDesktopAdditions brings its own recorder.
        recorder->Program = GEOMOVIES_EXE;
    }
    QImage Shown() { return Comparable(forms::AsImage(Picture())); }
    void WaitForTheRecording() {
        // The macro keeps the message loop running while it waits, up to 30 seconds, so the
        // recorder can learn that its work has ended.
        QTRY_VERIFY_WITH_TIMEOUT(!recorder->Recording(), 30000);
        // One more round of events, for what was queued as the recording ended.
        QApplication::processEvents();
    }
};

TEST_F(DrawingMenuTest, TheRightButtonOpensTheMenuWithItsEntries) {
    QContextMenuEvent click(QContextMenuEvent::Mouse, {100, 100}, Draw2D->Image1->mapToGlobal(QPoint(100, 100)));
    QApplication::sendEvent(Draw2D->Image1, &click);
    QTRY_VERIFY(menu->Menu().isVisible());
    QStringList entries;
    for (QAction* a : menu->Menu().actions()) entries << a->text();
    // The whole list is compared, so a new, missing or moved entry fails. No link entry appears,
    // since MakeMenu gives no page address.
    EXPECT_EQ(entries, (QStringList{"Pause", "Next Frame", "", "Copy Picture", "Save Picture\u2026",
                                    "Save Movies as GIF\u2026", "Show", "Unit Vectors", "Unit Square", "Corner Names",
                                    "Corner Paths", "Eigen Lines", "Show Numbers", "Your Map\u2026", "Sound",
                                    "Sound Follows Corner A", "Sound Follows Corner B", "Sound Follows Corner C"}));
    EXPECT_EQ(menu->CopyPicture().shortcut(), QKeySequence("Ctrl+C"));
    EXPECT_EQ(menu->SavePicture().shortcut(), QKeySequence("Ctrl+S"));
    // Until "Triangle" there is no picture to copy or save.
    EXPECT_FALSE(menu->CopyPicture().isEnabled());
    EXPECT_FALSE(menu->SavePicture().isEnabled());
    EXPECT_TRUE(menu->SaveMovies().isEnabled());
    menu->Menu().close();
}

TEST_F(DrawingMenuTest, SaveWritesThePictureAsPngAndAFailureIsShown) {
    // Triggering a disabled action does nothing, so the dialog must not have been asked.
    menu->SavePicture().trigger();
    EXPECT_TRUE(asked.empty()) << "nothing to save before \"Triangle\"";
    ClickTriangle();
    chosenPath = dir.filePath("saved.png");
    menu->SavePicture().trigger();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_TRUE(asked[0].endsWith("/geomovies.png")) << asked[0].toStdString();
    EXPECT_EQ(Comparable(QImage(chosenPath, "png")), Shown());
    EXPECT_TRUE(shownErrors.empty());

    // The folder "missing" was not created inside the temporary one, so opening the file fails
    // whatever rights the user has.
    chosenPath = dir.filePath("missing/saved.png");
    menu->SavePicture().trigger();
    ASSERT_EQ(shownErrors.size(), 1u);
    EXPECT_TRUE(shownErrors[0].startsWith("cannot write " + chosenPath)) << shownErrors[0].toStdString();
}

TEST_F(DrawingMenuTest, CtrlCInTheDrawingWindowCopiesThePicture) {
    ClickTriangle();
    Draw2D->activateWindow();
    // Shortcuts reach a window once it is active, so the key press has to wait for that.
    ASSERT_TRUE(QTest::qWaitForWindowActive(Draw2D));
    QTest::keyClick(Draw2D, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Comparable(QGuiApplication::clipboard()->image()), Shown());
}

TEST_F(DrawingMenuTest, SavingTheMoviesDuringAMovieLeavesItAloneAndWritesTheRun) {
    // The picture a run leaves when nobody records.
    ClickTriangle();
    {
        // The block ends these ticks before the second run sets up its own.
        FastTicks ticks;
        ClickMovies();
    }
    const QImage undisturbed = Shown();
    // The second run starts from new windows and a cleared TickFlag, as the first did. MakeMenu
    // comes last because it dereferences both windows.
    forms::Application.FreeForms();
    TickFlag = false;
    forms::Application.CreateForm(Control_Panel);
    MakeMenu();

    ClickTriangle();
    chosenPath = dir.filePath("movies.gif");
    FastTicks ticks;
    ticks.OnTick = [&](int wait) {
        // Wait 20 lies within the first 100 of the run, so the recording starts in the middle of a
        // movie.
        if (wait == 20) menu->SaveMovies().trigger();
    };
    ClickMovies();
    // That is 183 waits, the number of a run that nobody records: the recording neither adds nor
    // takes one.
    EXPECT_EQ(ticks.waits, 100 + 1 + 41 + 1 + 40);
    // Compared before waiting for the recording, so this is the picture just as the run left it.
    EXPECT_EQ(Shown(), undisturbed);
    WaitForTheRecording();
    // The text after << is evaluated on failure alone, so front() is not called on an empty list.
    EXPECT_TRUE(shownErrors.empty()) << shownErrors.front().toStdString();

    // The file is the one the command line makes for the window's size and the slider's pace.
    const QString direct = dir.filePath("direct.gif");
    ASSERT_EQ(testprogram::RunGeomovies({"--movies", direct, "--size", "508x527", "--frame-time", "50"}).status, 0);
    EXPECT_EQ(Contents(chosenPath), Contents(direct));
}

// The views' keys work from either window; the picture copied and the movies recorded then
// carry them, as the command line's --show draws them.
TEST_F(DrawingMenuTest, TheViewsShownGoIntoTheCopiedPictureAndTheRecording) {
    ClickTriangle();
    const QImage plain = Shown();
    Draw2D->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Draw2D));
    QTest::keyClick(Draw2D, Qt::Key_2);
    Control_Panel->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Control_Panel));
    QTest::keyClick(Control_Panel, Qt::Key_3);
    const QList<QAction*> entries = menu->Menu().actions();
    // A text that no entry has also gives false, so a misspelled name would pass where an
    // unchecked entry is expected. The test of the whole menu pins the names.
    const auto checked = [&](const QString& text) {
        for (QAction* a : entries)
            if (a->text() == text) return a->isChecked();
        return false;
    };
    EXPECT_TRUE(checked("Unit Square") && checked("Corner Names") && !checked("Unit Vectors"));

    QTest::keyClick(Control_Panel, Qt::Key_C, Qt::ControlModifier);  // only the drawing window copies
    menu->CopyPicture().trigger();
    const QImage copied = Comparable(QGuiApplication::clipboard()->image());
    // The two checks belong together: the copy carries the views, yet the window's own bitmap has
    // not changed, so they are drawn on a copy.
    EXPECT_NE(copied, plain);
    EXPECT_EQ(Shown(), plain) << "the picture itself stays as the program drew it";
    const QString direct = dir.filePath("direct.png");
    // The names come in the other order than in the GIF run below, so the order given to --show
    // must not matter.
    ASSERT_EQ(testprogram::RunGeomovies({"--triangle", direct, "--show", "names,square"}).status, 0);
    EXPECT_EQ(copied, Comparable(QImage(direct, "png")));

    chosenPath = dir.filePath("movies.gif");
    menu->SaveMovies().trigger();
    WaitForTheRecording();
    const QString directGif = dir.filePath("direct.gif");
    // Without --size and --frame-time, the program's defaults have to match the window's size and
    // the slider's starting pace for the bytes to be equal.
    ASSERT_EQ(testprogram::RunGeomovies({"--movies", directGif, "--show", "square,names"}).status, 0);
    EXPECT_EQ(Contents(chosenPath), Contents(directGif));
}

TEST_F(DrawingMenuTest, ARecordingThatCannotBeWrittenSaysWhy) {
    chosenPath = dir.filePath("missing/movies.gif");
    menu->SaveMovies().trigger();
    // The recording counts as running even though its path is bad: the failure is reported later,
    // not by trigger().
    EXPECT_TRUE(recorder->Recording());
    WaitForTheRecording();
    ASSERT_EQ(shownErrors.size(), 1u);
    EXPECT_TRUE(shownErrors[0].startsWith("cannot write " + chosenPath + ": No such file or directory"))
        << shownErrors[0].toStdString();
}

// Where the build knows the page's address: "Copy Link to This Moment" after "Copy Picture",
// whose link holds the frame shown while paused, the views, the speed and "Numbers".
class MomentLinkMenuTest : public ProgramTest {
protected:
    TDesktopAdditions* program = nullptr;
    void SetUp() override {
        ProgramTest::SetUp();
        program = new TDesktopAdditions(*Draw2D, *Control_Panel, QStringLiteral("https://example.org/geomovies/"));
    }
    // Reads the clipboard right after the trigger, so the entry must have put the link there by
    // the time it returns. CopyLink() must not be null here.
    static QString Copied(additions::menu::TDrawingMenu& menu) {
        menu.CopyLink()->trigger();
        return QGuiApplication::clipboard()->text();
    }
};

TEST_F(MomentLinkMenuTest, CopyLinkGivesThePageAddressOfTheMomentShown) {
    additions::menu::TDrawingMenu& menu = program->Menu();
    ASSERT_NE(menu.CopyLink(), nullptr);
    const QList<QAction*> entries = menu.Menu().actions();
    ASSERT_EQ(entries.indexOf(menu.CopyLink()), entries.indexOf(&menu.CopyPicture()) + 1);
    EXPECT_EQ(menu.CopyLink()->text(), "Copy Link to This Moment");
    // With no movie playing and no view chosen, the speed is the one field left in the link.
    EXPECT_EQ(Copied(menu), "https://example.org/geomovies/#speed=1");

    FastTicks ticks;
    QString whilePaused;
    // Copies the link at the first pause, then toggles the pause so that the run can finish; the
    // filled whilePaused keeps this from happening twice. While Skipping() holds, nothing is
    // copied yet, as the frame asked for has not been reached.
    ticks.Hold = [&] {
        if (Control_Panel->Pause.Skipping()) return true;
        if (Control_Panel->Pause.Paused() && whilePaused.isEmpty()) {
            whilePaused = Copied(menu);
            Control_Panel->Pause.Toggle();
        }
        return Control_Panel->Pause.Paused();
    };
    // The run takes place inside this call, so Hold must be set before it, and whilePaused can be
    // checked right after it.
    program->OpenAt(additions::moment::TMomentLink{
        additions::views::TMoment{TMovie::Flip, 21},
        additions::views::TViewSet().With(additions::views::TView::Square).With(additions::views::TView::Names),
        4,
        true,
        std::nullopt,
        {}});
    EXPECT_EQ(whilePaused, "https://example.org/geomovies/#at=flip:21&show=square,names&speed=4&numbers=1");
    // After the run, no frame is playing: the link opens the views alone.
    EXPECT_EQ(Copied(menu), "https://example.org/geomovies/#show=square,names&speed=4&numbers=1");
    EXPECT_TRUE(errors.empty());
}

TEST_F(DrawingMenuTest, WithoutTheSiteAddressThereIsNoLinkToCopy) { EXPECT_EQ(menu->CopyLink(), nullptr); }
