// The map's arithmetic and its text: the product in the textbook's order, the inverse exact
// both ways round and refused for a singular map, "a,b,c,d" read with the entry that fails
// named, and written so that it reads back to the same map.
#include <gtest/gtest.h>

#include <string>

#include "i18n/Languages.h"
#include "yourmap/Map.h"

namespace {

using namespace additions::yourmap;

TMap Read(const char* text) { return *ParseMap(text); }

TEST(Map, TheProductAppliesTheRightFactorFirst) {
    const TMap shear = Read("1,2,0,1"), stretch = Read("3,0,0,1");
    EXPECT_EQ(Product(shear, stretch), Read("3,2,0,1"));  // stretch, then shear: (1, 0) -> (3, 0)
    EXPECT_EQ(Product(stretch, shear), Read("3,6,0,1"));  // (0, 1) -> (2, 1) -> (6, 1)
    EXPECT_EQ(Determinant(Read("1/2,3,-4,5/7")), TRational(5, 14) + 12);
}

TEST(Map, TheInverseUndoesTheMapExactlyAndASingularMapHasNone) {
    for (const char* text : {"1,2,0,1", "0,1,1,0", "3/5,-4/5,4/5,3/5", "1/3,2/7,-5/6,4/9", "1000,-999,0.000001,7",
                             "-1,0,0,-1", "2,3,5,7"}) {
        const TMap m = Read(text);
        const auto inverse = Inverse(m);
        ASSERT_TRUE(inverse) << text;
        EXPECT_TRUE(IsIdentity(Product(m, *inverse))) << text;
        EXPECT_TRUE(IsIdentity(Product(*inverse, m))) << text;
    }
    for (const char* text : {"1,2,2,4", "0,0,0,0", "1,0,0,0", "1/3,1/6,2,1"}) EXPECT_FALSE(Inverse(Read(text))) << text;
}

TEST(Map, ReadsFourEntriesAndNamesTheFirstThatFails) {
    using enum TEntryProblem;
    const struct {
        const char* text;
        int badEntry;
        TEntryProblem problem;
    } cases[] = {
        {"", 0, Empty},
        {"1,2,3", 3, Empty},
        {"1,,3,4", 1, Empty},
        {"1,x,3,4", 1, NotANumber},
        {"1,2,3,4,5", 3, NotANumber},  // the fourth entry holds the rest
        {"1,2,3,0.5,", 3, NotANumber},
        {"1,2,1/0,4", 2, ZeroDenominator},
        {"2000,2,3,4", 0, TooLarge},
        {"1,2,3,1/3000000", 3, DenominatorTooLarge},
    };
    for (const auto& c : cases) {
        const TMapRead read = ReadMap(c.text);
        EXPECT_FALSE(read.map) << c.text;
        EXPECT_EQ(read.badEntry, c.badEntry) << c.text;
        EXPECT_EQ(read.problem, c.problem) << c.text;
    }
    // Blanks around the entries, the minus sign, and the point only, in every language.
    EXPECT_EQ(ReadMap(" 1 , \u22122,.5 ,3/4").map, (TMap{1, -2, TRational(1, 2), TRational(3, 4)}));
    additions::i18n::Use(*additions::i18n::FindLanguage("de"));
    EXPECT_EQ(ReadMap("0,5,1,2,3").badEntry, 3);
    additions::i18n::Use(additions::i18n::English());
}

TEST(Map, TheTextReadsBackToTheSameMap) {
    EXPECT_EQ(MapText(Read("0.75,-2,6/4,.5")), "3/4,-2,3/2,1/2");
    for (const char* text : {"1,0,0,1", "-1000,1000,-1/1000000,999.999999", "1/3,-2/7,0,-0.125", "2000/2,0,0,-0"}) {
        const TMap m = Read(text);
        EXPECT_EQ(ParseMap(MapText(m)), m) << text;
    }
}

}  // namespace
