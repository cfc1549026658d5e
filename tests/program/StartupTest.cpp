// Start-up: both windows, where they stand, what they hold, which one is active.
#include <QApplication>
#include <QSlider>

#include "ProgramFixture.h"

using StartupTest = ProgramTest;

namespace {

// The mean row of the pixels that differ between the slider drawn at two positions.
double RowsChangedByStep(forms::TTrackBar* bar, int from, int to) {
    // SetPosition is called for both ends, so the result doesn't depend on where the slider stood
    // before. The slider is left at the second position.
    bar->SetPosition(from);
    const QImage a = bar->grab().toImage();
    bar->SetPosition(to);
    const QImage b = bar->grab().toImage();
    double sum = 0;
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) {
                sum += y;
                ++count;
            }
    // Rows are counted in the grabbed image's device pixels, and dividing by its pixel ratio makes
    // the mean comparable with the widget's height(): row 60 at ratio 2 is row 30 of the widget.
    // Two identical pictures give -1, which also avoids dividing by zero.
    return count ? sum / count / a.devicePixelRatio() : -1;
}

}  // namespace

TEST_F(StartupTest, BothWindowsOpenSideBySideWithTheirCaptions) {
    // Both pointers are dereferenced below, so a missing window has to end the test here.
    ASSERT_NE(Draw2D, nullptr);
    ASSERT_NE(Control_Panel, nullptr);
    EXPECT_EQ(forms::Application.MainForm(), Draw2D);
    EXPECT_EQ(Draw2D->Caption(), "Movies");
    EXPECT_EQ(Control_Panel->Caption(), "Control Panel");
    EXPECT_TRUE(Draw2D->Visible());
    EXPECT_TRUE(Control_Panel->Visible());

    // The first four numbers describe the window with its frame, the last two the area inside it.
    // The frame takes 8 columns and 27 rows in both: 508 - 500 and 527 - 500, 225 - 217 and 192 -
    // 165. Changing a size means changing both pairs.
    const struct {
        forms::TForm* form;
        int left, top, width, height, clientWidth, clientHeight;
    } windows[] = {{Draw2D, 263, 107, 508, 527, 500, 500}, {Control_Panel, 38, 106, 225, 192, 217, 165}};
    for (const auto& w : windows) {
        EXPECT_EQ(w.form->Left(), w.left);
        EXPECT_EQ(w.form->Top(), w.top);
        EXPECT_EQ(w.form->Width(), w.width);
        EXPECT_EQ(w.form->Height(), w.height);
        EXPECT_EQ(w.form->width(), w.clientWidth);
        EXPECT_EQ(w.form->height(), w.clientHeight);
    }
    // 38 + 225 = 263: the panel's right edge touches the drawing window's left edge with no gap.
    EXPECT_EQ(Control_Panel->Left() + Control_Panel->Width(), Draw2D->Left());
    // The icons come once the windows have shown, from the message loop.
    QApplication::processEvents();
    for (const forms::TForm* form : {static_cast<forms::TForm*>(Draw2D), static_cast<forms::TForm*>(Control_Panel)})
        EXPECT_FALSE(form->windowIcon().availableSizes().isEmpty()) << form->Caption() << " has no icon";
}

TEST_F(StartupTest, TheControlPanelIsActiveWithTriangleFocused) {
    // Activation and focus reach the windows as events, so these must be handled before Qt is
    // asked who holds them.
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), Control_Panel);
    EXPECT_EQ(QApplication::focusWidget(), Control_Panel->Button1);
}

TEST_F(StartupTest, ControlsStandWhereTheDesignPutsThem) {
    const struct {
        QWidget* widget;
        int left, top, width, height;
        const char* text;
    } controls[] = {
        {Control_Panel->Button1, 7, 7, 72, 26, "Triangle"}, {Control_Panel->Button2, 7, 39, 72, 27, "Movies"},
        {Control_Panel->Button3, 7, 72, 72, 26, "Exit"},    {Control_Panel->TrackBar1, 112, 20, 45, 111, nullptr},
        {Draw2D->Panel1, 0, 0, 500, 500, nullptr},          {Draw2D->Image1, 0, 0, 500, 500, nullptr},
    };
    for (const auto& c : controls) {
        EXPECT_EQ(c.widget->geometry(), QRect(c.left, c.top, c.width, c.height)) << c.widget->metaObject()->className();
        // Only push buttons have their text compared. The other rows carry a null text, which must
        // not reach the comparison with a std::string.
        if (auto* button = qobject_cast<QPushButton*>(c.widget)) {
            EXPECT_EQ(button->text().toStdString(), c.text);
        }
    }
    // Static texts size themselves to their text, from their design place.
    const struct {
        forms::TStaticText* text;
        int left, top;
        const char* caption;
    } texts[] = {
        {Control_Panel->StaticText1, 113, 2, "Speed "},  {Control_Panel->StaticText2, 146, 28, "max"},
        {Control_Panel->StaticText3, 146, 106, "min"},   {Control_Panel->StaticText9, 9, 137, nullptr},
        {Control_Panel->StaticText10, 22, 137, nullptr},
    };
    for (const auto& t : texts) {
        EXPECT_EQ(t.text->pos(), QPoint(t.left, t.top));
        // The expected size comes from the label itself, because it depends on the font in use;
        // only the position is a fixed number.
        EXPECT_EQ(t.text->size(), t.text->sizeHint());
        EXPECT_FALSE(t.text->text().isEmpty());
        // A null caption means that the wording is left open: the check above still demands some
        // text.
        if (t.caption) {
            EXPECT_EQ(t.text->text().toStdString(), t.caption);
        }
        EXPECT_EQ(t.text->focusPolicy(), Qt::NoFocus);
    }
}

TEST_F(StartupTest, TheSliderRunsFromOneAtTheTopToTenAtTheBottom) {
    forms::TTrackBar* bar = Control_Panel->TrackBar1;
    EXPECT_EQ(bar->orientation(), Qt::Vertical);
    EXPECT_EQ(bar->Min(), 1);
    EXPECT_EQ(bar->Max(), 10);
    EXPECT_EQ(bar->Position(), 1);
    EXPECT_EQ(bar->LineSize(), 1);
    EXPECT_EQ(bar->PageSize(), 2);
    EXPECT_EQ(bar->tickPosition(), QSlider::TicksRight);
    EXPECT_EQ(bar->tickInterval(), 1);

    // The arrow keys move the thumb the way they point.
    bar->setFocus();
    // The position runs 1, 2, 4, 3: Down adds the line size of 1, PageDown the page size of 2, and
    // Up takes 1 away. Each expectation builds on the key before it, so the order matters.
    QTest::keyClick(bar, Qt::Key_Down);
    EXPECT_EQ(bar->Position(), 2);
    QTest::keyClick(bar, Qt::Key_PageDown);
    EXPECT_EQ(bar->Position(), 4);
    QTest::keyClick(bar, Qt::Key_Up);
    EXPECT_EQ(bar->Position(), 3);
    // Position 1 puts the thumb at the top, next to "max", and 10 at the bottom: one step
    // from either end changes the picture near that end.
    EXPECT_LT(RowsChangedByStep(bar, 1, 2), bar->height() / 2);
    // The slider is 111 pixels high, so the mean changed row has to lie above 55 here, and below
    // 55 for the step from 1 to 2.
    EXPECT_GT(RowsChangedByStep(bar, 9, 10), bar->height() / 2);
    EXPECT_LT(Control_Panel->StaticText2->y(), Control_Panel->StaticText3->y());
}

TEST_F(StartupTest, TheTimerRunsAtOneSecondUntilItsFirstTick) {
    EXPECT_EQ(Control_Panel->Timer1->Interval(), 1000);
    EXPECT_TRUE(Control_Panel->Timer1->Enabled());
    EXPECT_TRUE(Control_Panel->Timer1->Running());
    EXPECT_FALSE(TickFlag);
}

TEST_F(StartupTest, TheDrawingWindowHasNoPictureUntilTheCanvasIsAskedFor) {
    // This has to come before the first Canvas() call, since the bitmap exists from that call on.
    EXPECT_EQ(Draw2D->Image1->Bitmap(), nullptr);
    picture::TCanvas& canvas = Canvas();
    ASSERT_NE(Draw2D->Image1->Bitmap(), nullptr);
    EXPECT_EQ(Picture().Width(), 500);
    EXPECT_EQ(Picture().Height(), 500);
    // Every seventh row and column is sampled, 0 to 497, which makes 72 x 72 = 5184 pixels. The
    // assertion stops at the first one that isn't white.
    for (int y = 0; y < 500; y += 7)
        for (int x = 0; x < 500; x += 7) ASSERT_EQ(Picture().Pixel(x, y), picture::clWhite);
    // Asking again gives the same object and not a fresh canvas, so the reference taken above
    // still refers to the current one.
    EXPECT_EQ(&Canvas(), &canvas);
}

TEST_F(StartupTest, ResizingTheDrawingWindowMovesNothingInside) {
    // Qt's resize sets the size without the frame, while Width and Height include it: 700 + 8 =
    // 708 and 300 + 27 = 327. The image keeps its 500 rows although only 300 of them now fit.
    Draw2D->resize(700, 300);
    EXPECT_EQ(Draw2D->Image1->geometry(), QRect(0, 0, 500, 500));
    EXPECT_EQ(Draw2D->Width(), 708);
    EXPECT_EQ(Draw2D->Height(), 327);
}
