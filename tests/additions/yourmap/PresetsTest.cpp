// The ready-made maps: each preset's map with its default and with a parameter, the rotation's
// entries the correctly rounded cosine and sine (from square roots, which the hardware rounds
// correctly) and exact at the quarter turns, and the command line's words read back.
#include <gtest/gtest.h>

#include <cmath>

#include "yourmap/Presets.h"

namespace {

using namespace additions::yourmap;

// For texts known to parse only, since the result is dereferenced unchecked.
TMap Read(const char* text) { return *ParseMap(text); }

// Presets without a parameter are handed 1/2 as well and must ignore it, which is why their two
// columns are equal.
TEST(Presets, EachMakesItsMapWithItsDefaultOrItsParameter) {
    const struct {
        TPreset preset;
        const char* byDefault;
        const char* withParameter;  // with 1/2 for a parameter
    } cases[] = {
        {TPreset::Shear, "1,2,0,1", "1,1/2,0,1"},
        {TPreset::ReflectionInYEqualsX, "0,1,1,0", "0,1,1,0"},
        {TPreset::ReflectionInXAxis, "1,0,0,-1", "1,0,0,-1"},
        {TPreset::ProjectionOntoXAxis, "1,0,0,0", "1,0,0,0"},
        {TPreset::Stretch, "3,0,0,1", "1/2,0,0,1"},
        {TPreset::HalfTurn, "-1,0,0,-1", "-1,0,0,-1"},
        {TPreset::Singular, "1,2,2,4", "1,2,2,4"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PresetMap(DefaultChoice(c.preset)).map, Read(c.byDefault)) << InfoOf(c.preset).word;
        EXPECT_EQ(PresetMap({c.preset, TRational(1, 2)}).map, Read(c.withParameter)) << InfoOf(c.preset).word;
        // Only a rotation carries its degrees; the maps in this table must leave them empty.
        EXPECT_FALSE(PresetMap(DefaultChoice(c.preset)).rotationDegrees);
    }
    // The table's order must match the enum's values, so that a preset's value can serve as its
    // index. Inserting a preset in one place alone fails here.
    for (std::size_t i = 0; i < kPresets.size(); ++i) EXPECT_EQ(static_cast<std::size_t>(kPresets[i].preset), i);
}

// FromDouble is exact, so equality here means the very same double, not a near one. Halving a
// square root adds no rounding, which keeps the expected values correctly rounded.
TEST(Presets, TheRotationsEntriesAreTheNearestDoublesToItsCosineAndSine) {
    const double r3 = std::sqrt(3.0) / 2, r2 = std::sqrt(0.5);
    // Angles beyond one turn must give the same entries as the angle within it: 390 is 360 + 30,
    // and -990 is 90 less three full turns.
    const struct {
        TRational degrees;
        double cosine, sine;
    } cases[] = {
        {30, r3, 0.5}, {45, r2, r2}, {60, 0.5, r3}, {120, -0.5, r3}, {-30, r3, -0.5}, {390, r3, 0.5},
        {0, 1, 0},     {90, 0, 1},   {180, -1, 0},  {-90, 0, -1},    {450, 0, 1},     {-990, 0, 1},
    };
    for (const auto& c : cases) {
        const TNamedMap r = PresetMap({TPreset::Rotation, c.degrees});
        EXPECT_EQ(r.map, (TMap{TRational::FromDouble(c.cosine), TRational::FromDouble(-c.sine),
                               TRational::FromDouble(c.sine), TRational::FromDouble(c.cosine)}))
            << c.degrees.Text();
        // The degrees are kept as given and not reduced: 390 stays 390 although its entries are
        // those of 30.
        EXPECT_EQ(r.rotationDegrees, c.degrees.ToDouble());
    }
    EXPECT_EQ(PresetMap(DefaultChoice(TPreset::Rotation)).rotationDegrees, 30.0);
}

TEST(Presets, TheirWordsReadBackAndNothingElseReads) {
    for (const TPresetInfo& info : kPresets) {
        const TPresetChoice choice = DefaultChoice(info.preset);
        EXPECT_EQ(ParsePreset(PresetText(choice)), choice) << info.word;
        if (info.parameter) {
            // A negative fraction checks the sign and the slash together, and the text keeps -45/2
            // rather than turning it into a decimal.
            const TPresetChoice given{info.preset, TRational(-45, 2)};
            EXPECT_EQ(PresetText(given), std::string(info.word) + ":-45/2");
            EXPECT_EQ(ParsePreset(PresetText(given)), given);
        }
    }
    // Decimals are read though not written: 22.5 becomes 45/2.
    EXPECT_EQ(ParsePreset("rotation:22.5"), (TPresetChoice{TPreset::Rotation, TRational(45, 2)}));
    // Among the refused are a colon with nothing after it, a parameter for a preset that takes
    // none, a word in the wrong case and a number that is too large.
    for (const char* text : {"", "rotation:", "rotation:1e3", "rotation:2000", "half-turn:1", "Shear", "shear:1,5",
                             "shear 2", "rotation:30:1"})
        EXPECT_FALSE(ParsePreset(text)) << text;
}

}  // namespace
