// The "Your Map" window on the desktop, as a pupil meets it: Y shows it, a typed map is named
// and plays sixty frames that end at the map's image of the triangle, a refused entry leaves
// the map, its name and the picture as they were, and a singular map has no inverse.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "access/PictureDescription.h"
#include "apps/desktop/DesktopAdditions.h"
#include "numbers/NumbersLines.h"
#include "program/ProgramFixture.h"
#include "yourmap/qt/YourMapWindow.h"

namespace {

class YourMapWindowTest : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        additions = new TDesktopAdditions(*Draw2D, *Control_Panel);
        window = &additions->YourMap();
    }
    QLineEdit& Entry(int i) { return *window->findChildren<QLineEdit*>().at(i); }
    QPushButton& Button(const QString& text) {
        for (QPushButton* b : window->findChildren<QPushButton*>())
            if (b->text() == text) return *b;
        throw std::runtime_error("no button " + text.toStdString());
    }
    QString Name() const { return window->findChildren<QLabel*>().at(1)->text(); }
    QString Problem() const { return window->findChildren<QLabel*>().at(2)->text(); }
    // The entry's whole text replaced in one edit, as a paste does.
    void Type(int i, const QString& text) {
        Entry(i).selectAll();
        if (text.isEmpty()) Entry(i).del();
        else Entry(i).insert(text);
    }

    TDesktopAdditions* additions = nullptr;
    additions::yourmap::TYourMapWindow* window = nullptr;
};

TEST_F(YourMapWindowTest, YShowsItATypedShearIsNamedAndPlaysSixtyFramesToItsImage) {
    QTest::keyClick(Draw2D, Qt::Key_Y);
    ASSERT_TRUE(window->isVisible());
    EXPECT_EQ(Entry(0).accessibleName(), "a, first column, top");
    EXPECT_EQ(Entry(2).accessibleName(), "c, first column, bottom");
    Type(1, "2");
    EXPECT_TRUE(Name().startsWith("A shear along y = 0 (the x-axis) by 2")) << Name().toStdString();
    EXPECT_TRUE(Problem().isEmpty());

    ClickTriangle();
    std::vector<TMovieFrame> frames;
    Control_Panel->OnFrame = [&](const TMovieFrame& f) { frames.push_back(f); };
    FastTicks ticks;
    QTest::mouseClick(&Button("Play"), Qt::LeftButton);
    ASSERT_EQ(frames.size(), 60u);
    EXPECT_EQ(ticks.waits, 60);
    EXPECT_EQ(frames.front().movie, TMovie::Map);
    // (x, y) -> (x + 2y, y): A(6, 2) ends at (10, 2), C(3, 4) at (11, 4).
    EXPECT_EQ(frames.back().shown[0], (THomPoint{10, 2, 1}));
    EXPECT_EQ(frames.back().shown[2], (THomPoint{11, 4, 1}));
    // Each frame names the map, for "Numbers" and the spoken description.
    const char* const kShear = "A shear along y = 0 (the x-axis) by 2";
    ASSERT_TRUE(frames.back().mapName);
    EXPECT_EQ(*frames.back().mapName, kShear);
    EXPECT_EQ(additions::numbers::FrameLines(frames.back(), {}).at(1), kShear);
    additions::access::TPictureState state;
    state.shows = additions::access::TPictureState::TShows::Frame;
    state.frame = frames.back();
    EXPECT_NE(additions::access::DescribePicture(state).find(std::string("area \u00D7 1. ") + kShear + ". Triangle"),
              std::string::npos)
        << additions::access::DescribePicture(state);
    EXPECT_FALSE(Control_Panel->Pause.Playing());
    EXPECT_TRUE(errors.empty());
}

TEST_F(YourMapWindowTest, ARefusedEntryNamesItselfAndChangesNothing) {
    window->show();
    Type(1, "2");
    const QString named = Name();
    const struct {
        const char* typed;
        const char* says;
    } refused[] = {{"1/0", "0 below the fraction line"},
                   {"abc", "takes a whole number"},
                   {"1e999", "takes a whole number"},
                   {"1001", "between −1000 and 1000"},
                   {"", "is empty"}};
    for (const auto& r : refused) {
        Type(3, r.typed);
        EXPECT_TRUE(Problem().contains(r.says)) << r.typed << ": " << Problem().toStdString();
        EXPECT_TRUE(Problem().contains("entry d")) << r.typed;
        EXPECT_EQ(Name(), named) << r.typed;
        EXPECT_FALSE(Button("Play").isEnabled()) << r.typed;
    }
    Type(3, "1");
    EXPECT_TRUE(Problem().isEmpty());
    EXPECT_TRUE(Button("Play").isEnabled());
}

TEST_F(YourMapWindowTest, ASingularMapHasNoInverseAndAnInvertibleOneTurnsIntoItsInverseExactly) {
    window->show();
    for (int i = 0; i < 4; ++i) Type(i, QStringList{"1", "2", "2", "4"}[i]);
    QTest::mouseClick(&Button("Inverse"), Qt::LeftButton);
    EXPECT_TRUE(Problem().contains("no inverse")) << Problem().toStdString();
    EXPECT_EQ(Entry(3).text(), "4");
    Type(3, "3");  // det = -1
    QTest::mouseClick(&Button("Inverse"), Qt::LeftButton);
    EXPECT_TRUE(Problem().isEmpty());
    // [[1, 2], [2, 3]]^-1 = [[-3, 2], [2, -1]]
    EXPECT_EQ((QStringList{Entry(0).text(), Entry(1).text(), Entry(2).text(), Entry(3).text()}),
              (QStringList{"-3", "2", "2", "-1"}));
}

}  // namespace
