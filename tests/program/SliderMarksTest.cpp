// The speed slider's tick marks on the control panel: ten of them, one per position, in the
// slider's own area between the channel and the labels, none under "max" or "min".
#include "ProgramFixture.h"

namespace {

// The panel as the slider alone draws it: the labels beside it are taken away, so that any
// dark pixel left in their boxes would be a mark.
QImage PanelWithoutLabels() {
    Control_Panel->StaticText2->hide();
    Control_Panel->StaticText3->hide();
    QImage shot = Control_Panel->grab().toImage().convertToFormat(QImage::Format_RGB32);
    Control_Panel->StaticText2->show();
    Control_Panel->StaticText3->show();
    return shot;
}

bool Dark(QRgb c) { return qGray(c) < 128; }

}  // namespace

using SliderMarksTest = ProgramTest;

TEST_F(SliderMarksTest, TenMarksStandBetweenTheChannelAndTheLabelsAndNoneUnderThem) {
    const QImage panel = PanelWithoutLabels();
    const QRect slider = Control_Panel->TrackBar1->geometry();
    for (forms::TStaticText* label : {Control_Panel->StaticText2, Control_Panel->StaticText3}) {
        int dark = 0;
        const QRect box = label->geometry();
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x) dark += Dark(panel.pixel(x, y));
        EXPECT_EQ(dark, 0) << "a mark under \"" << label->text().toStdString() << "\"";
    }
    // The labels begin at column 146: the marks end before it, inside the slider.
    const int labels = Control_Panel->StaticText2->geometry().left();
    ASSERT_EQ(labels, 146);
    std::vector<int> markRows;
    for (int y = slider.top(); y <= slider.bottom(); ++y) {
        int dark = 0;
        for (int x = slider.left() + 24; x < labels; ++x) dark += Dark(panel.pixel(x, y));
        if (dark >= 4 && (markRows.empty() || markRows.back() < y - 1)) markRows.push_back(y);
    }
    EXPECT_EQ(markRows.size(), 10u);
    // Position 1 at the top, where the thumb stands: the first mark is level with it.
    ASSERT_FALSE(markRows.empty());
    EXPECT_LT(markRows.front() - slider.top(), 15);
    int pastTheLabelsEdge = 0;
    for (int y = slider.top(); y <= slider.bottom(); ++y)
        for (int x = labels; x <= slider.right(); ++x) pastTheLabelsEdge += Dark(panel.pixel(x, y));
    EXPECT_EQ(pastTheLabelsEdge, 0);
}
