// A worksheet's list of moments and what it says of each moment, apart from its pictures.
#include <gtest/gtest.h>

#include <string>

#include "i18n/Catalogue.h"
#include "i18n/Languages.h"
#include "moment/MomentLink.h"
#include "yourmap/MapField.h"
#include "worksheet/MomentList.h"
#include "worksheet/Worksheet.h"

namespace {

using additions::views::TMoment;
using namespace additions::worksheet;

TEST(MomentList, ReadsEachMomentInOrderAndRefusesWhatIsNotOne) {
    const TMomentListRead read = ParseMomentList("rotation:25,flip:10,flip:21,flip:30,scaling:20,map:60");
    ASSERT_EQ(read.problem, TListProblem::None);
    const std::vector<TMoment> expected{{TMovie::Rotation, 25}, {TMovie::Flip, 10},    {TMovie::Flip, 21},
                                        {TMovie::Flip, 30},     {TMovie::Scaling, 20}, {TMovie::Map, 60}};
    EXPECT_EQ(read.moments, expected);
    EXPECT_EQ(MomentListText(read.moments), "rotation:25,flip:10,flip:21,flip:30,scaling:20,map:60");

    const struct {
        std::string list;
        TListProblem problem;
        std::string item;  // the item named
    } refused[] = {
        {"", TListProblem::Empty, ""},
        {",", TListProblem::BadMoment, ""},
        {"flip:21,", TListProblem::BadMoment, ""},  // an empty last item
        {"flip:21,,flip:22", TListProblem::BadMoment, ""},
        {"flip:42", TListProblem::BadMoment, "flip:42"},  // beyond the flip's 41 frames
        {"rotation:0", TListProblem::BadMoment, "rotation:0"},
        {"scaling:41", TListProblem::BadMoment, "scaling:41"},
        {"map:61", TListProblem::BadMoment, "map:61"},
        {"flip:21, flip:22", TListProblem::BadMoment, " flip:22"},  // no blanks
        {"flip:21;flip:22", TListProblem::BadMoment, "flip:21;flip:22"},
        {"turn:5", TListProblem::BadMoment, "turn:5"},
        // A stranger's item is named cut short, never inside a letter.
        {"flip:" + std::string(40, '9'), TListProblem::BadMoment, "flip:" + std::string(19, '9') + "..."},
        {"flip:" + std::string(9, '9') + "\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9", TListProblem::BadMoment,
         "flip:" + std::string(9, '9') + "\u00e9\u00e9\u00e9\u00e9\u00e9..."},
    };
    for (const auto& c : refused) {
        const TMomentListRead r = ParseMomentList(c.list);
        EXPECT_EQ(r.problem, c.problem) << c.list;
        EXPECT_EQ(r.item, c.item) << c.list;
        EXPECT_TRUE(r.moments.empty()) << c.list;
    }
}

TEST(MomentList, TakesUpToTwelveMomentsAndTheSameMomentTwice) {
    std::string twelve;
    for (int i = 1; i <= kMostMoments; ++i) twelve += (i > 1 ? "," : "") + std::string("flip:") + std::to_string(i);
    EXPECT_EQ(ParseMomentList(twelve).moments.size(), 12u);
    EXPECT_EQ(ParseMomentList(twelve + ",flip:13").problem, TListProblem::TooMany);
    EXPECT_EQ(ParseMomentList("flip:21,flip:21").moments.size(), 2u);
}

// A teacher's link to a sheet: the moments first, then what says something; the class's map
// only where a moment is the map's.
TEST(SheetLink, NamesTheMomentsAndOnlyTheChoicesThatSaySomething) {
    using additions::moment::SheetFragment;
    using additions::moment::TSheetLink;
    using additions::views::TView;
    using additions::views::TViewSet;
    const auto shear = additions::yourmap::ReadMapField("1,2,0,1").map;
    ASSERT_TRUE(shear);
    const std::vector<TMoment> movies{{TMovie::Rotation, 25}, {TMovie::Flip, 21}};
    const struct {
        TSheetLink sheet;
        const char* fragment;
    } cases[] = {
        {{movies, {}, false, false, {}, {}}, "sheet=rotation:25,flip:21"},
        {{movies, TViewSet().With(TView::Names), true, true, shear, additions::yourmap::TPath::Turning},
         "sheet=rotation:25,flip:21&show=names&answers=1&scale=1"},
        {{{{TMovie::Map, 60}, {TMovie::Flip, 1}}, {}, true, false, shear, additions::yourmap::TPath::Turning},
         "sheet=map:60,flip:1&answers=1&map=1,2,0,1&path=turning"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SheetFragment(c.sheet), c.fragment);
        EXPECT_EQ(ParseMomentList(std::string(c.fragment).substr(6, std::string(c.fragment).find('&') - 6)).moments,
                  c.sheet.moments);
    }
}

// The program's points are rows times its matrix from the left; the textbook's are columns
// from the right: (x, y) to (a x + b y, c x + d y).
TEST(Sheet, TheMatrixIsTheTextbooksAndTheAnswersAreTheFramesNumbers) {
    TMatrix3 program{};
    program(1, 1) = 1, program(1, 2) = 2, program(2, 1) = 3, program(2, 2) = 4, program(3, 3) = 1;
    // (1, 0) goes to the first row, (1, 2); (0, 1) to the second, (3, 4): the textbook's columns.
    EXPECT_EQ(TextbookMatrix(program), (std::array<std::array<double, 2>, 2>{{{1, 3}, {2, 4}}}));

    additions::i18n::Use(additions::i18n::English());
    const std::array<THomPoint, 3> base{THomPoint{6, 2, 1}, {2, 1, 1}, {3, 4, 1}};
    // (6, 2) as a row times the matrix: (6 + 6, 12 + 8).
    const TMovieFrame frame{TMovie::Flip, 21, 0.5, program, {THomPoint{12, 20, 1}, {5, 8, 1}, {15, 22, 1}}};
    const TSheetMoment m = SheetMoment(frame, base);
    EXPECT_EQ(m.title, "Flip, frame 21 of 41");
    EXPECT_EQ(m.matrix, (TTextbookMatrix{{{"1", "3"}, {"2", "4"}}}));
    EXPECT_EQ(m.startsFrom, "The map takes the triangle A (6, 2), B (2, 1), C (3, 4).");
    EXPECT_EQ(m.images, (std::array<std::string, 3>{"(12, 20)", "(5, 8)", "(15, 22)"}));
    EXPECT_EQ(m.determinant, "-2");
    EXPECT_EQ(m.turnedOver, "Yes: the determinant is negative.");
}

TEST(Sheet, TheTurningOverFollowsTheDeterminantsSign) {
    additions::i18n::Use(additions::i18n::English());
    const struct {
        double a, b, c, d;
        const char* determinant;
        const char* turnedOver;
    } cases[] = {
        {1, 0, 0, 1, "1", "No: the determinant is positive."},
        {-1, 0, 0, 1, "-1", "Yes: the determinant is negative."},
        {0, 0, 0, 1, "0", "Neither: the determinant is 0, the triangle has no area left."},
        // The flip's flat frame is turned over by a hair: the sign decides, not the size.
        {-2.2737367544323206e-13, 0, 0, 1, "-2.2737367544323206e-13", "Yes: the determinant is negative."},
    };
    for (const auto& c : cases) {
        TMatrix3 m{};
        m(1, 1) = c.a, m(1, 2) = c.b, m(2, 1) = c.c, m(2, 2) = c.d, m(3, 3) = 1;
        const TSheetMoment sheet = SheetMoment({TMovie::Flip, 1, 0, m, {}}, {});
        EXPECT_EQ(sheet.determinant, c.determinant);
        EXPECT_EQ(sheet.turnedOver, c.turnedOver);
    }
}

// A language with a decimal comma separates a point's coordinates otherwise, and numbers
// take its decimal sign; Arabic keeps a corner and its point left to right in its sentence.
TEST(Sheet, PointsAndNumbersAreWrittenAsTheLanguageWritesThem) {
    const THomPoint half{0.5, -2, 1};
    const struct {
        const char* code;
        const char* point;
    } cases[] = {{"en", "(0.5, -2)"}, {"de", "(0,5; -2)"}, {"fr", "(0,5 ; -2)"}, {"ar", "(0\u066b5\u060c -2)"}};
    for (const auto& c : cases) {
        additions::i18n::Use(*additions::i18n::FindLanguage(c.code));
        EXPECT_EQ(PointText(half), c.point) << c.code;
    }
    const TSheetMoment m = SheetMoment({TMovie::Rotation, 1, 0, {}, {}}, {THomPoint{6, 2, 1}, {}, {}});
    EXPECT_EQ(m.corners[0], "\u2066A (6\u060c 2)\u2069");
    additions::i18n::Use(additions::i18n::English());
}

}  // namespace
