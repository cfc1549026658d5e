// The "Your Map" window on the desktop, as a pupil meets it: Y shows it, a typed map is named
// and plays sixty frames that end at the map's image of the triangle, a refused entry leaves
// the map, its name and the picture as they were, and a singular map has no inverse.
#include <QComboBox>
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

// Maps in a row: a second map added and typed, the product named with the last map leftmost;
// Swap with Next changes the product; Play plays both maps' frames, the second from where the
// first left the triangle, "Numbers" saying which plays; Inverse gives the inverses in the
// reverse order.
TEST_F(YourMapWindowTest, MapsInARowPlayInOrderAndTheirProductIsNamed) {
    QTest::keyClick(Draw2D, Qt::Key_Y);
    ASSERT_TRUE(window->isVisible());
    const auto product = [this] { return window->findChildren<QLabel*>().at(3)->text(); };
    QComboBox& maps = *window->findChildren<QComboBox*>().at(1);
    // M1 the quarter turn, M2 the mirror in the x-axis.
    for (auto [i, text] : {std::pair{0, "0"}, {1, "-1"}, {2, "1"}, {3, "0"}}) Type(i, text);
    EXPECT_TRUE(product().isEmpty());
    QTest::mouseClick(&Button("Add Map"), Qt::LeftButton);
    EXPECT_EQ(maps.count(), 2);
    EXPECT_EQ(maps.currentIndex(), 1);
    EXPECT_EQ(Entry(0).text(), "1");
    Type(3, "-1");
    EXPECT_TRUE(product().startsWith("M\u2082M\u2081 = (0, \u22121; \u22121, 0)\nA reflection in y = \u2212x"))
        << product().toStdString();
    // Swapping the two: the mirror first, then the turn.
    maps.setCurrentIndex(0);
    Q_EMIT maps.activated(0);
    QTest::mouseClick(&Button("Swap with Next"), Qt::LeftButton);
    EXPECT_TRUE(product().startsWith("M\u2082M\u2081 = (0, 1; 1, 0)\nA reflection in y = x"))
        << product().toStdString();
    QTest::mouseClick(&Button("Swap with Next"), Qt::LeftButton);
    EXPECT_TRUE(product().startsWith("M\u2082M\u2081 = (0, \u22121; \u22121, 0)")) << product().toStdString();

    ClickTriangle();
    std::vector<TMovieFrame> frames;
    Control_Panel->OnFrame = [&](const TMovieFrame& f) { frames.push_back(f); };
    {
        FastTicks ticks;
        QTest::mouseClick(&Button("Play"), Qt::LeftButton);
        EXPECT_EQ(ticks.waits, 120);
    }
    ASSERT_EQ(frames.size(), 120u);
    // The turn takes A (6, 2) to (−2, 6), the mirror then to (−2, −6).
    EXPECT_EQ(frames[59].shown[0], (THomPoint{-2, 6, 1}));
    EXPECT_EQ(frames[60].frame, 1);
    EXPECT_EQ(frames.back().shown[0], (THomPoint{-2, -6, 1}));
    ASSERT_TRUE(frames.back().mapName);
    EXPECT_EQ(*frames.back().mapName, "Map 2 of 2: A reflection in y = 0 (the x-axis)");

    QTest::mouseClick(&Button("Inverse"), Qt::LeftButton);
    EXPECT_TRUE(product().startsWith("M\u2082M\u2081 = (0, \u22121; \u22121, 0)")) << product().toStdString();
    // The turn back now second, still the map edited; the mirror, its own inverse, first.
    EXPECT_EQ(maps.currentIndex(), 1);
    EXPECT_EQ(Entry(1).text(), "1");
    EXPECT_EQ(Entry(2).text(), "-1");
    maps.setCurrentIndex(0);
    Q_EMIT maps.activated(0);
    EXPECT_EQ(Entry(3).text(), "-1");
    frames.clear();
    {
        FastTicks ticks;
        QTest::mouseClick(&Button("Play"), Qt::LeftButton);
    }
    ASSERT_EQ(frames.size(), 120u);
    // A (6, 2) mirrored to (6, −2), then turned back to (−2, −6).
    EXPECT_EQ(frames[59].shown[0], (THomPoint{6, -2, 1}));
    EXPECT_EQ(frames.back().shown[0], (THomPoint{-2, -6, 1}));
    QTest::mouseClick(&Button("Remove Map"), Qt::LeftButton);
    EXPECT_EQ(maps.count(), 1);
    EXPECT_TRUE(product().isEmpty());
    Control_Panel->OnFrame = nullptr;
}
