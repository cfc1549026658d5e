// A moment in a link: the fields read and written as the page and the desktop share them.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "moment/MomentLink.h"
#include "views/Views.h"
#include "yourmap/Map.h"
#include "yourmap/MapField.h"
#include "yourmap/Presets.h"

namespace {

using additions::moment::TMomentLink;
using additions::views::TView;
using additions::views::TViewSet;

TEST(MomentLink, TheSpeedIsAWholeSliderPositionAndNothingElse) {
    const struct {
        const char* text;
        std::optional<int> speed;
    } cases[] = {{"1", 1},
                 {"10", 10},
                 {"7", 7},
                 {"0", std::nullopt},
                 {"11", std::nullopt},
                 {"", std::nullopt},
                 {"-1", std::nullopt},
                 {" 1", std::nullopt},
                 {"1x", std::nullopt},
                 {"2.5", std::nullopt},
                 {"99999999999999999999", std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(additions::moment::ParseSpeed(c.text, 1, 10), c.speed) << '"' << c.text << '"';
}

TEST(MomentLink, TheFragmentNamesOnlyWhatItSaysInAFixedOrderAndReadsBack) {
    TMomentLink full{additions::views::TMoment{TMovie::Flip, 21},
                     TViewSet().With(TView::Square).With(TView::Names),
                     1,
                     true,
                     std::nullopt,
                     {}};
    EXPECT_EQ(additions::moment::LinkFragment(full), "at=flip:21&show=square,names&speed=1&numbers=1");
    EXPECT_EQ(additions::moment::LinkFragment(TMomentLink{std::nullopt, {}, 4, false, std::nullopt, {}}), "speed=4");
    // What the fragment's "at" and "show" say, the command line's readers read back.
    EXPECT_EQ(additions::views::ParseMoment(additions::moment::MomentText(*full.at)), full.at);
    EXPECT_EQ(additions::views::ParseViews("square,names"), full.show);
}

// The class's map goes before the moment that plays it, its path only where it turns, and a
// ready-made rotation as the preset it is, since its rounded entries are beyond any entry.
TEST(MomentLink, TheClasssMapGoesWithTheLinkAndReadsBack) {
    using additions::yourmap::TPath;
    const std::optional<additions::yourmap::TMap> shear = additions::yourmap::ParseMap("1,2,0,1");
    ASSERT_TRUE(shear);
    TMomentLink link{additions::views::TMoment{TMovie::Map, 30},
                     {},
                     1,
                     false,
                     additions::yourmap::TNamedMap{*shear, std::nullopt},
                     TPath::Turning};
    EXPECT_EQ(additions::moment::LinkFragment(link), "map=1,2,0,1&path=turning&at=map:30&speed=1");
    link.path = TPath::Straight;
    EXPECT_EQ(additions::moment::LinkFragment(link), "map=1,2,0,1&at=map:30&speed=1");
    EXPECT_EQ(additions::views::ParseMoment("map:30"), link.at);
    EXPECT_EQ(additions::views::ParseMoment("map:61"), std::nullopt);
    const additions::yourmap::TNamedMap turned =
        additions::yourmap::PresetMap({additions::yourmap::TPreset::Rotation, additions::yourmap::TRational(30)});
    EXPECT_EQ(additions::yourmap::MapField(turned), "rotation:30");
    EXPECT_EQ(
        additions::yourmap::ParsePreset("rotation:30"),
        (additions::yourmap::TPresetChoice{additions::yourmap::TPreset::Rotation, additions::yourmap::TRational(30)}));
}

}  // namespace

namespace {

// A moment of a chain names its map, from 1 to the chain's length; one of a single map or of
// the first map reads and writes as before, "map:30".
TEST(MomentLink, AMomentOfAChainNamesItsMap) {
    using additions::views::ParseMoment;
    using additions::views::TMoment;
    const struct {
        const char* text;
        int maps;
        std::optional<TMoment> moment;
        const char* written;
    } cases[] = {
        {"map:30", 1, TMoment{TMovie::Map, 30, 1}, "map:30"},
        {"map:1:30", 1, TMoment{TMovie::Map, 30, 1}, "map:30"},
        {"map:3:60", 3, TMoment{TMovie::Map, 60, 3}, "map:3:60"},
        {"map:4:60", 3, std::nullopt, ""},
        {"map:2:30", 1, std::nullopt, ""},
        {"map:0:30", 3, std::nullopt, ""},
        {"map:2:61", 3, std::nullopt, ""},
        {"map:2:", 3, std::nullopt, ""},
        {"map::5", 3, std::nullopt, ""},
        {"map:+2:5", 3, std::nullopt, ""},
        {"flip:1:3", 3, std::nullopt, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseMoment(c.text, c.maps), c.moment);
        if (c.moment) {
            EXPECT_EQ(additions::moment::MomentText(*c.moment), c.written);
        }
    }
}

}  // namespace

namespace {

// Maps in a row in a link: the maps separated by semicolons, a path for all or one for each,
// written back in the same order and as short as says the same.
TEST(MomentLink, MapsInARowReadAndWriteInTheirOrder) {
    using additions::moment::ReadMaps;
    using additions::moment::ReadPaths;
    TMomentLink link;
    ASSERT_TRUE(ReadMaps("0,-1,1,0;1,2,0,1;half-turn", link));
    ASSERT_EQ(additions::moment::ChainOf(link).size(), 3u);
    EXPECT_EQ(additions::moment::LinkFragment(link), "map=0,-1,1,0;1,2,0,1;-1,0,0,-1&speed=1");
    ASSERT_TRUE(ReadPaths("turning", link));
    EXPECT_EQ(additions::moment::LinkFragment(link), "map=0,-1,1,0;1,2,0,1;-1,0,0,-1&path=turning&speed=1");
    ASSERT_TRUE(ReadPaths("straight;turning;straight", link));
    link.at = additions::views::TMoment{TMovie::Map, 30, 2};
    const std::string fragment = additions::moment::LinkFragment(link);
    EXPECT_EQ(fragment, "map=0,-1,1,0;1,2,0,1;-1,0,0,-1&path=straight;turning;straight&at=map:2:30&speed=1");
    // What cannot be read leaves the link as it was.
    for (const char* bad : {"1,0,0,1;1,0,0,1;1,0,0,1;1,0,0,1;1,0,0,1;1,0,0,1", "1,0,0,1;", ";1,0,0,1", "1,2;3,4"})
        EXPECT_FALSE(ReadMaps(bad, link)) << bad;
    for (const char* bad : {"straight;turning", "straight;turning;straight;turning", "turning;", "sideways"})
        EXPECT_FALSE(ReadPaths(bad, link)) << bad;
    EXPECT_EQ(additions::moment::LinkFragment(link), fragment);
}

}  // namespace
