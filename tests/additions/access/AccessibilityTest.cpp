// What assistive technology finds, through Qt's accessibility, offscreen: windows, names,
// roles and values; the picture's description from live values, announced at the moments
// that matter and not at every frame; and the "Numbers" window's text.
#include <QAccessible>

#include "program/ProgramFixture.h"
#include "access/qt/ProgramAccessibility.h"
#include "apps/desktop/DesktopAdditions.h"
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
    static QAccessibleInterface* Of(QObject* object) { return QAccessible::queryAccessibleInterface(object); }
    static std::string Description() { return Of(Draw2D->Image1)->text(QAccessible::Description).toStdString(); }
};

}  // namespace

TEST_F(AccessibilityTest, WindowsSliderAndPictureHaveTheirRolesNamesAndValues) {
    for (forms::TForm* form : {static_cast<forms::TForm*>(Draw2D), static_cast<forms::TForm*>(Control_Panel)}) {
        EXPECT_EQ(Of(form)->role(), QAccessible::Window);
        EXPECT_EQ(Of(form)->text(QAccessible::Name).toStdString(), form->Caption());
    }
    QAccessibleInterface* speed = Of(Control_Panel->TrackBar1);
    EXPECT_EQ(speed->role(), QAccessible::Slider);
    EXPECT_EQ(speed->text(QAccessible::Name), "Speed");
    EXPECT_EQ(speed->text(QAccessible::Description), "50 ms a frame (max)");
    ASSERT_NE(speed->valueInterface(), nullptr);
    EXPECT_EQ(speed->valueInterface()->currentValue().toInt(), 1);
    speed->valueInterface()->setCurrentValue(10);
    EXPECT_EQ(Control_Panel->TrackBar1->Position(), 10);
    EXPECT_EQ(speed->text(QAccessible::Description), "500 ms a frame (min)");
    Control_Panel->TrackBar1->SetPosition(4);
    EXPECT_EQ(speed->text(QAccessible::Description), "200 ms a frame");

    QAccessibleInterface* picture = Of(Draw2D->Image1);
    EXPECT_EQ(picture->role(), QAccessible::Graphic);
    EXPECT_EQ(picture->text(QAccessible::Name), "Drawing");
    EXPECT_EQ(Description(), "Nothing is drawn yet.");
    EXPECT_EQ(Of(&program->Numbers())->role(), QAccessible::Window);
}

TEST_F(AccessibilityTest, ThePictureTellsItsLiveValuesAndIsAnnouncedOnlyWhenItMatters) {
    ClickTriangle();
    EXPECT_EQ(Description(), "Axes from \u22126 to 6 across and from \u22127 to 6 up, in units of 10 to the power 0. "
                             "Triangle A (6, 2), B (2, 1), C (3, 4).");
    EXPECT_EQ(Announced(), 1) << "after Triangle";

    FastTicks ticks;
    std::vector<std::string> during;
    ticks.OnTick = [&](int n) {
        if (n == 25 || n == 120 || n == 160) during.push_back(Description());
        if (n != 170) return;
        Control_Panel->Pause.Toggle();   // pause, one step, resume
        Soon([] { Control_Panel->Pause.Step(); });
        QTimer::singleShot(50, [] { Control_Panel->Pause.Toggle(); });
    };
    ClickMovies();
    ASSERT_EQ(during.size(), 3u);
    EXPECT_EQ(during[0].rfind("Rotation, frame 25 of 100, angle 180 degrees. Triangle A (\u22126, \u22122), ", 0), 0u)
        << during[0];
    EXPECT_EQ(during[1].rfind("Flip, frame 19 of 41, x stretch 0.1. Triangle A (0.6, 2), ", 0), 0u) << during[1];
    EXPECT_EQ(during[2].rfind("Scaling, frame 17 of 40, factor 0.15. Triangle A (\u22120.9, 0.3), ", 0), 0u)
        << during[2];
    // Start, pause, the step's frame, resume and the end: never every frame.
    EXPECT_GE(Announced() - 1, 5);
    EXPECT_LE(Announced() - 1, 8);
    const std::string after = Description();
    const std::string finalCorners = "Triangle A (" + Spoken(Draw2D->ShownA.X) + ", " + Spoken(Draw2D->ShownA.Y) + ")";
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
    const QString all = program->Numbers().Lines().join('\n');
    EXPECT_EQ(text->textInterface()->text(0, -1), all);
    EXPECT_EQ(text->textInterface()->characterCount(), all.size());
    int start = -1, end = -1;
    const QString second = program->Numbers().Lines().value(1);
    text->textInterface()->textAtOffset(all.indexOf(second) + 2, QAccessible::LineBoundary, &start, &end);
    EXPECT_EQ(text->textInterface()->text(start, end).trimmed(), second.trimmed());
    text->textInterface()->addSelection(start, end);
    ASSERT_EQ(text->textInterface()->selectionCount(), 1);
    int s = 0, e = 0;
    text->textInterface()->selection(0, &s, &e);
    EXPECT_EQ(std::make_pair(s, e), std::make_pair(start, end));
}
