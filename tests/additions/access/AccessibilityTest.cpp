// What assistive technology finds, through Qt's accessibility, offscreen: windows, names,
// roles and values; the picture's description from live values, announced at the moments
// that matter and not at every frame, and what a reader is told to say then; the slider's
// pace in words; the keys as presses; the picture's menu; and the "Numbers" window's text
// with its caret.
#include <QAccessible>
#include <QKeyEvent>
#include <QMenu>

#include "program/ProgramFixture.h"
#include "access/PaceInWords.h"
#include "access/qt/ProgramAccessibility.h"
#include "access/qt/SpokenNotice.h"
#include "apps/desktop/DesktopAdditions.h"
#include "menu/qt/DrawingMenu.h"
#include "numbers/qt/NumbersWindow.h"

namespace {

class AccessibilityTest : public ProgramTest {
protected:
    TDesktopAdditions* program = nullptr;
    void SetUp() override {
        ProgramTest::SetUp();
        program = new TDesktopAdditions(*Draw2D, *Control_Panel);
    }
    long Announced() const { return program->Accessibility().Announcements(); }
    std::string Notice() const { return program->Accessibility().Notice().Line().toStdString(); }
    // Every line a reader is told to say from now on.
    std::vector<std::string> said;
    void ListenToTheNotices() {
        program->Accessibility().Notice().OnSay = [this](const QString& line) { said.push_back(line.toStdString()); };
    }
    static QAccessibleInterface* Of(QObject* object) { return QAccessible::queryAccessibleInterface(object); }
    static std::string Description() { return Of(Draw2D->Image1)->text(QAccessible::Description).toStdString(); }
};

}  // namespace

TEST_F(AccessibilityTest, WindowsSliderAndPictureHaveTheirRolesNamesAndValues) {
    for (forms::TForm* form : {static_cast<forms::TForm*>(Draw2D), static_cast<forms::TForm*>(Control_Panel)}) {
        EXPECT_EQ(Of(form)->role(), QAccessible::Window);
        EXPECT_EQ(Of(form)->text(QAccessible::Name).toStdString(), form->Caption());
    }
    // The slider has no number for a reader to speak: its pace is words, and assistive
    // technology moves it one step at a time.
    QAccessibleInterface* speed = Of(Control_Panel->TrackBar1);
    EXPECT_EQ(speed->role(), QAccessible::Slider);
    EXPECT_EQ(speed->text(QAccessible::Name), "Speed");
    EXPECT_EQ(speed->text(QAccessible::Description), "50 ms a frame (max)");
    EXPECT_EQ(speed->valueInterface(), nullptr);
    ASSERT_NE(speed->actionInterface(), nullptr);
    EXPECT_TRUE(speed->actionInterface()->actionNames().contains("Slower"));
    speed->actionInterface()->doAction("Slower");
    speed->actionInterface()->doAction("Slower");
    EXPECT_EQ(Control_Panel->TrackBar1->Position(), 3);
    EXPECT_EQ(speed->text(QAccessible::Description), "150 ms a frame");
    speed->actionInterface()->doAction("Faster");
    EXPECT_EQ(speed->text(QAccessible::Description), "100 ms a frame");
    Control_Panel->TrackBar1->SetPosition(10);
    speed->actionInterface()->doAction("Slower");
    EXPECT_EQ(speed->text(QAccessible::Description), "500 ms a frame (min)");

    QAccessibleInterface* picture = Of(Draw2D->Image1);
    EXPECT_EQ(picture->role(), QAccessible::Graphic);
    EXPECT_EQ(picture->text(QAccessible::Name), "Drawing");
    EXPECT_EQ(Description(), "Nothing is drawn yet.");
    EXPECT_EQ(Of(&program->Numbers())->role(), QAccessible::Window);
}

TEST_F(AccessibilityTest, ThePictureTellsItsLiveValuesAndIsAnnouncedOnlyWhenItMatters) {
    ClickTriangle();
    EXPECT_EQ(Description(),
              "Axes from \u22126 to 6 across and from \u22127 to 6 up, in units of 10 to the power 0. "
              "Triangle A (6, 2), B (2, 1), C (3, 4).");
    EXPECT_EQ(Announced(), 1) << "after Triangle";
    EXPECT_EQ(Notice(), Description());

    ListenToTheNotices();
    FastTicks ticks;
    // Where the movies stand at some ticks, with how the frame changes areas: the flip turns
    // the triangle over from its frame 21 on; the scaling, by a factor squared, never does.
    const std::map<int, std::string> expected{
        {25, "Rotation, frame 25 of 100, angle 180 degrees, area \u00D7 1. Triangle A (\u22126, \u22122), "},
        {120, "Flip, frame 19 of 41, x stretch 0.1, area \u00D7 0.1. Triangle A (0.6, 2), "},
        {125, "Flip, frame 24 of 41, x stretch \u22120.15, area \u00D7 0.15, turned over. Triangle A (\u22120.9, 2), "},
        {160, "Scaling, frame 17 of 40, factor 0.15, area \u00D7 0.02. Triangle A (\u22120.9, 0.3), "},
    };
    std::map<int, std::string> during;
    ticks.OnTick = [&](int n) {
        if (expected.contains(n)) during[n] = Description();
        if (n != 170) return;
        Control_Panel->Pause.Toggle();  // pause, one step, resume
        Soon([] { Control_Panel->Pause.Step(); });
        QTimer::singleShot(50, [] { Control_Panel->Pause.Toggle(); });
    };
    ClickMovies();
    ASSERT_EQ(during.size(), expected.size());
    for (const auto& [tick, start] : expected) EXPECT_EQ(during[tick].rfind(start, 0), 0u) << during[tick];
    // Start, pause, the step's frame, resume and the end: never every frame.
    EXPECT_GE(Announced() - 1, 5);
    EXPECT_LE(Announced() - 1, 8);
    // What a reader was told at each, the pause's and the resume's with what happened first.
    std::vector<std::string> openings;
    for (const std::string& notice : said) openings.push_back(notice.substr(0, notice.find(',')));
    EXPECT_EQ(openings, (std::vector<std::string>{
                            "Rotation", "Flip", "Scaling", "Movies (paused). Scaling", "Scaling", "Resumed. Scaling",
                            "The movies have ended. Triangle A (" + additions::access::Spoken(Draw2D->ShownA.X)}));
    const std::string after = Description();
    const std::string finalCorners = "Triangle A (" + additions::access::Spoken(Draw2D->ShownA.X) + ", " +
                                     additions::access::Spoken(Draw2D->ShownA.Y) + ")";
    EXPECT_EQ(after.rfind("The movies have ended. " + finalCorners, 0), 0u) << after;
}

TEST_F(AccessibilityTest, TheNumbersAreTextLineByLine) {
    program->Numbers().show();
    ClickTriangle();
    QAccessibleInterface* window = Of(&program->Numbers());
    // The text lies inside the window: the view that paints it.
    QAccessibleInterface* text = nullptr;
    std::function<void(QAccessibleInterface*)> find = [&](QAccessibleInterface* i) {
        if (!text && i->textInterface()) text = i;
        for (int k = 0; k < i->childCount() && !text; ++k) find(i->child(k));
    };
    find(window);
    ASSERT_NE(text, nullptr);
    // A read-only text that takes the focus, as a reader's caret needs.
    EXPECT_EQ(text->role(), QAccessible::EditableText);
    EXPECT_TRUE(text->state().readOnly);
    EXPECT_TRUE(text->state().focusable);
    const QStringList lines = program->Numbers().Lines();
    const QString all = lines.join('\n');
    EXPECT_EQ(text->textInterface()->text(0, -1), all);
    EXPECT_EQ(text->textInterface()->characterCount(), all.size());
    // A line is taken whole with its line break, as readers take lines; before and after.
    int start = -1, end = -1;
    const int secondAt = static_cast<int>(lines[0].size()) + 1;
    EXPECT_EQ(text->textInterface()->textAtOffset(secondAt + 2, QAccessible::LineBoundary, &start, &end),
              lines[1] + '\n');
    EXPECT_EQ(std::make_pair(start, end), std::make_pair(secondAt, secondAt + static_cast<int>(lines[1].size()) + 1));
    EXPECT_EQ(text->textInterface()->textBeforeOffset(secondAt + 2, QAccessible::LineBoundary, &start, &end),
              lines[0] + '\n');
    EXPECT_EQ(text->textInterface()->textAfterOffset(secondAt + 2, QAccessible::LineBoundary, &start, &end),
              lines[2] + (lines.size() > 3 ? "\n" : ""));
    const int lastAt = static_cast<int>(all.size() - lines.last().size());
    EXPECT_EQ(text->textInterface()->textAtOffset(all.size(), QAccessible::LineBoundary, &start, &end), lines.last());
    EXPECT_EQ(start, lastAt);
    start = secondAt;
    end = start + static_cast<int>(lines[1].size()) + 1;
    text->textInterface()->addSelection(start, end);
    ASSERT_EQ(text->textInterface()->selectionCount(), 1);
    int s = 0, e = 0;
    text->textInterface()->selection(0, &s, &e);
    EXPECT_EQ(std::make_pair(s, e), std::make_pair(start, end));
}

TEST_F(AccessibilityTest, TheNumbersCaretMovesWithTheKeysOfAReadOnlyText) {
    program->Numbers().show();
    ClickTriangle();
    program->Numbers().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&program->Numbers()));
    QWidget* view = QApplication::focusWidget();
    ASSERT_NE(view, nullptr) << "the window gives its focus to its text";
    QAccessibleTextInterface* text = Of(view)->textInterface();
    ASSERT_NE(text, nullptr);
    const QStringList lines = program->Numbers().Lines();
    const auto lineStart = [&](int line) {
        int offset = 0;
        for (int i = 0; i < line; ++i) offset += static_cast<int>(lines[i].size()) + 1;
        return offset;
    };
    struct Step {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int line, column;  // where the caret stands after it; -1: the line's end
    };
    const int shortLine = static_cast<int>(lines[1].size());
    for (const Step& step :
         {Step{Qt::Key_Down, {}, 1, 0}, Step{Qt::Key_Right, {}, 1, 1}, Step{Qt::Key_End, {}, 1, -1},
          Step{Qt::Key_Down, {}, 2, shortLine}, Step{Qt::Key_Home, {}, 2, 0}, Step{Qt::Key_Up, {}, 1, 0},
          Step{Qt::Key_Left, {}, 0, -1}, Step{Qt::Key_End, Qt::ControlModifier, static_cast<int>(lines.size()) - 1, -1},
          Step{Qt::Key_Home, Qt::ControlModifier, 0, 0}, Step{Qt::Key_Up, {}, 0, 0}}) {
        QTest::keyClick(view, step.key, step.modifiers);
        const int column = step.column < 0 ? static_cast<int>(lines[step.line].size()) : step.column;
        EXPECT_EQ(text->cursorPosition(), lineStart(step.line) + column) << "after key " << std::hex << step.key;
    }
}

TEST(PaceAfterKey, SaysThePaceAndWhichWayOrThatAnEndHoldsIt) {
    struct Case {
        int before, after;
        const char* said;
    };
    for (const Case& c : {Case{1, 2, "100 ms a frame, slower"}, Case{4, 3, "150 ms a frame, faster"},
                          Case{2, 1, "50 ms a frame (max), faster"}, Case{9, 10, "500 ms a frame (min), slower"},
                          Case{1, 1, "50 ms a frame (max), already the fastest"},
                          Case{10, 10, "500 ms a frame (min), already the slowest"}})
        EXPECT_EQ(additions::access::PaceAfterKey(c.before, c.after), c.said) << c.before << " to " << c.after;
}

TEST_F(AccessibilityTest, AKeyOnTheSliderSpeaksThePaceInWordsAndAnEndSaysSo) {
    Control_Panel->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Control_Panel));
    Control_Panel->TrackBar1->setFocus();
    ListenToTheNotices();
    for (Qt::Key key :
         {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_End, Qt::Key_PageDown}) {
        QTest::keyClick(Control_Panel->TrackBar1, key);
        QApplication::processEvents();
    }
    EXPECT_EQ(said,
              (std::vector<std::string>{"100 ms a frame, slower", "150 ms a frame, slower", "100 ms a frame, faster",
                                        "50 ms a frame (max), faster", "50 ms a frame (max), already the fastest",
                                        "500 ms a frame (min), slower", "500 ms a frame (min), already the slowest"}));
}

// A reader hears a key when the window it is pressed in gets it as a press; a shortcut would
// use it up first. Each window's keys, counted as an application's filter sees them, where
// a reader's bridge listens.
TEST_F(AccessibilityTest, TheWindowsKeysReachAReaderAsPressesAndStillWork) {
    struct Presses : QObject {
        std::vector<int> keys;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::KeyPress && e->spontaneous()) keys.push_back(static_cast<QKeyEvent*>(e)->key());
            return false;
        }
    } presses;
    qApp->installEventFilter(&presses);
    ClickTriangle();
    FastTicks ticks;
    ticks.OnTick = [&](int n) {
        if (n != 5) return;
        Soon([&] {
            Control_Panel->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(Control_Panel));
            QTest::keyClick(Control_Panel, Qt::Key_P);
            QTest::keyClick(Control_Panel, Qt::Key_N);
            Draw2D->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(Draw2D));
            QTest::keyClick(Draw2D, Qt::Key_Right);
            QTest::keyClick(Draw2D, Qt::Key_Space);
            QTest::keyClick(Draw2D, Qt::Key_M);
        });
    };
    ClickMovies();
    qApp->removeEventFilter(&presses);
    EXPECT_EQ(presses.keys, (std::vector<int>{Qt::Key_P, Qt::Key_N, Qt::Key_Right, Qt::Key_Space, Qt::Key_M}));
    // And they did what they do: a pause, two steps, a resume, the numbers shown.
    EXPECT_EQ(Control_Panel->Pause.WaitsEnded(), 100 + 1 + 41 + 1 + 40);
    EXPECT_TRUE(program->Numbers().isVisible());
}

TEST_F(AccessibilityTest, ThePictureMenuIsNamedHeldByItsWindowAndItsEntriesSpeakTheirKeys) {
    Draw2D->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Draw2D));
    QTest::keyClick(Draw2D, Qt::Key_F10, Qt::ShiftModifier);
    QMenu& menu = program->Menu().Menu();
    ASSERT_TRUE(menu.isVisible());
    // It stands on its first entry at once, though the entry is disabled until a movie plays.
    QTRY_COMPARE(menu.activeAction(), menu.actions().value(0));
    QAccessibleInterface* popup = Of(&menu);
    EXPECT_EQ(popup->role(), QAccessible::PopupMenu);
    EXPECT_EQ(popup->text(QAccessible::Name), "Picture menu");
    ASSERT_NE(popup->parent(), nullptr);
    EXPECT_EQ(popup->parent()->object(), Draw2D);
    EXPECT_GE(popup->parent()->indexOfChild(popup), 0) << "a menu that no window holds is taken for one that is gone";

    QAccessibleInterface* first = popup->child(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->text(QAccessible::Name), "Pause");
    EXPECT_EQ(first->text(QAccessible::Description), "Picture menu");
    EXPECT_TRUE(first->state().disabled);
    EXPECT_TRUE(first->state().focused);
    ASSERT_NE(first->actionInterface(), nullptr);
    EXPECT_EQ(first->actionInterface()->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
              (QStringList{"", "", "Space"}));
    EXPECT_EQ(popup->child(3)->text(QAccessible::Name), "Copy Picture");
    EXPECT_EQ(popup->child(3)->text(QAccessible::Description), "");
    EXPECT_EQ(popup->child(2)->role(), QAccessible::Separator);
    // The arrows reach the disabled entries too, so that a reader speaks them as unavailable.
    QTest::keyClick(&menu, Qt::Key_Down);
    EXPECT_EQ(menu.activeAction(), menu.actions().value(1));
    menu.close();
}
