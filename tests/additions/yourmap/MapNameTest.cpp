// The map's name, worked out exactly: every kind with at least two maps of it, the
// determinant's line for each sign, the eigenvalues rational, twice, with a simplified square
// root or none real; a rotation's angle correctly rounded where it is no whole number of
// degrees; a ready-made rotation named by its degrees; and numbers in the language.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "i18n/Languages.h"
#include "yourmap/MapName.h"
#include "yourmap/Presets.h"

namespace {

using namespace additions::yourmap;

const std::string kMinus = "\u2212";

std::vector<std::string> Named(const char* map) { return NameLines({*ParseMap(map), std::nullopt}); }

// The angle of (a, c) in degrees, from 0 to 360, in long double: 11 bits beyond a double's.
std::string Degrees(long double a, long double c) {
    long double angle = std::atan2(c, a) * 180 / std::numbers::pi_v<long double>;
    if (angle < 0) angle += 360;
    char text[40];
    const auto end = std::to_chars(text, text + sizeof text, static_cast<double>(angle)).ptr;
    return std::string(text, end);
}

const std::string kDet1 = "det = 1: areas kept, orientation kept";
const std::string kDetMinus1 = "det = " + kMinus + "1: areas kept, orientation reversed";
const std::string kDet0 = "det = 0: areas flattened to nothing";
const std::string kTurned = "No real eigenvalue: every line through the origin is turned";

TEST(MapName, NamesEveryKindWithItsDeterminantAndEigenvalues) {
    const struct {
        const char* map;
        std::vector<std::string> lines;
    } cases[] = {
        {"1,0,0,1", {"The identity: every point stays where it is", kDet1, "Eigenvalue 1, twice"}},
        {"0,0,0,0", {"The zero map: every point goes to the origin", kDet0, "Eigenvalue 0, twice"}},
        // Rotations: the quarter turns exactly, others by their angle and exact cosine and sine.
        {"0,-1,1,0", {"The rotation by 90\u00B0", kDet1, kTurned}},
        {"-1,0,0,-1", {"The rotation by 180\u00B0", kDet1, "Eigenvalue " + kMinus + "1, twice"}},
        {"0,1,-1,0", {"The rotation by 270\u00B0", kDet1, kTurned}},
        {"3/5,-4/5,4/5,3/5", {"A rotation by " + Degrees(3, 4) + "\u00B0, cos = 3/5, sin = 4/5", kDet1, kTurned}},
        {"5/13,12/13,-12/13,5/13",
         {"A rotation by " + Degrees(5, -12) + "\u00B0, cos = 5/13, sin = " + kMinus + "12/13", kDet1, kTurned}},
        // Reflections in a line, at right angles or slanting.
        {"0,1,1,0", {"A reflection in y = x", kDetMinus1, "Eigenvalues " + kMinus + "1 and 1"}},
        {"1,0,0,-1", {"A reflection in y = 0 (the x-axis)", kDetMinus1, "Eigenvalues " + kMinus + "1 and 1"}},
        {"-1,0,0,1", {"A reflection in x = 0 (the y-axis)", kDetMinus1, "Eigenvalues " + kMinus + "1 and 1"}},
        {"-3/5,-4/5,-4/5,3/5",
         {"A reflection in y = " + kMinus + "2x", kDetMinus1, "Eigenvalues " + kMinus + "1 and 1"}},
        {"-5/13,12/13,12/13,5/13", {"A reflection in y = 3/2 x", kDetMinus1, "Eigenvalues " + kMinus + "1 and 1"}},
        {"1,2,0,-1",
         {"A reflection in y = 0 (the x-axis) along y = " + kMinus + "x", kDetMinus1,
          "Eigenvalues " + kMinus + "1 and 1"}},
        // Scalings and stretches.
        {"2,0,0,2",
         {"A uniform scaling by 2", "det = 4: areas multiplied by 4, orientation kept", "Eigenvalue 2, twice"}},
        {"-0.5,0,0,-1/2",
         {"A uniform scaling by " + kMinus + "1/2", "det = 1/4: areas multiplied by 1/4, orientation kept",
          "Eigenvalue " + kMinus + "1/2, twice"}},
        {"3,0,0,1",
         {"A stretch by 3 along the x-axis", "det = 3: areas multiplied by 3, orientation kept",
          "Eigenvalues 1 and 3"}},
        {"1,0,0,0.5",
         {"A stretch by 1/2 along the y-axis", "det = 1/2: areas multiplied by 1/2, orientation kept",
          "Eigenvalues 1/2 and 1"}},
        {"2,0,0,3",
         {"A stretch by 2 along the x-axis and 3 along the y-axis", "det = 6: areas multiplied by 6, orientation kept",
          "Eigenvalues 2 and 3"}},
        {"-2,0,0,3",
         {"A stretch by " + kMinus + "2 along the x-axis and 3 along the y-axis",
          "det = " + kMinus + "6: areas multiplied by 6, orientation reversed", "Eigenvalues " + kMinus + "2 and 3"}},
        // Shears: a point 1 above the line (right of it, for x = 0) moves by the factor along it.
        {"1,2,0,1", {"A shear along y = 0 (the x-axis) by 2", kDet1, "Eigenvalue 1, twice"}},
        {"1,0,-3,1", {"A shear along x = 0 (the y-axis) by " + kMinus + "3", kDet1, "Eigenvalue 1, twice"}},
        {"0,1,-1,2", {"A shear along y = x by 2", kDet1, "Eigenvalue 1, twice"}},
        {"2,-1,1,0", {"A shear along y = x by " + kMinus + "2", kDet1, "Eigenvalue 1, twice"}},
        // Projections onto a line along another, and other maps onto a line.
        {"1,0,0,0", {"A projection onto y = 0 (the x-axis) along x = 0 (the y-axis)", kDet0, "Eigenvalues 0 and 1"}},
        {"1,1,0,0", {"A projection onto y = 0 (the x-axis) along y = " + kMinus + "x", kDet0, "Eigenvalues 0 and 1"}},
        {"1/2,1/2,1/2,1/2", {"A projection onto y = x along y = " + kMinus + "x", kDet0, "Eigenvalues 0 and 1"}},
        {"1,2,2,4", {"A singular map onto y = 2x", kDet0, "Eigenvalues 0 and 5"}},
        {"0,1,0,0", {"A singular map onto y = 0 (the x-axis)", kDet0, "Eigenvalue 0, twice"}},
        {"0,0,1,0", {"A singular map onto x = 0 (the y-axis)", kDet0, "Eigenvalue 0, twice"}},
        {"3,1,-3/2,-1/2", {"A singular map onto y = " + kMinus + "1/2 x", kDet0, "Eigenvalues 0 and 5/2"}},
        // Linear maps, with each form of eigenvalues.
        {"1,2,3,4",
         {"A linear map", "det = " + kMinus + "2: areas multiplied by 2, orientation reversed",
          "Eigenvalues 5/2 \u00B1 \u221A33/2"}},
        {"1,2,1,1", {"A linear map", kDetMinus1, "Eigenvalues 1 \u00B1 \u221A2"}},
        {"1,1,1,2", {"A linear map", kDet1, "Eigenvalues 3/2 \u00B1 \u221A5/2"}},
        {"0,8,1,0",
         {"A linear map", "det = " + kMinus + "8: areas multiplied by 8, orientation reversed",
          "Eigenvalues " + kMinus + "2\u221A2 and 2\u221A2"}},
        {"1/2,1,1,0", {"A linear map", kDetMinus1, "Eigenvalues 1/4 \u00B1 \u221A17/4"}},
        {"0,1,1/3,0",
         {"A linear map", "det = " + kMinus + "1/3: areas multiplied by 1/3, orientation reversed",
          "Eigenvalues " + kMinus + "\u221A3/3 and \u221A3/3"}},
        {"0,6,0.5,0",
         {"A linear map", "det = " + kMinus + "3: areas multiplied by 3, orientation reversed",
          "Eigenvalues " + kMinus + "\u221A3 and \u221A3"}},
        {"2,1,0,3", {"A linear map", "det = 6: areas multiplied by 6, orientation kept", "Eigenvalues 2 and 3"}},
        {"1,-2,1,1", {"A linear map", "det = 3: areas multiplied by 3, orientation kept", kTurned}},
    };
    for (const auto& c : cases) EXPECT_EQ(Named(c.map), c.lines) << c.map;
}

TEST(MapName, AReadyMadeRotationIsNamedByItsDegreesUntilTypedOver) {
    const auto rotation = [](TRational degrees) { return PresetMap({TPreset::Rotation, degrees}); };
    EXPECT_EQ(NameLines(rotation(30)), (std::vector<std::string>{"The rotation by 30\u00B0", kDet1, kTurned}));
    EXPECT_EQ(NameLines(rotation(TRational(45, 2)))[0], "The rotation by 22.5\u00B0");
    EXPECT_EQ(NameLines(rotation(TRational(-1, 10000)))[0], "The rotation by " + kMinus + "0.0001\u00B0");
    EXPECT_EQ(NameLines(rotation(-180))[2], "Eigenvalue " + kMinus + "1, twice");
    EXPECT_EQ(NameLines(rotation(720)),
              (std::vector<std::string>{"The rotation by 720\u00B0", kDet1, "Eigenvalue 1, twice"}));
    // Its rounded entries, named as they are, make a map of no kind.
    TNamedMap typedOver = rotation(30);
    typedOver.rotationDegrees.reset();
    EXPECT_EQ(NameLines(typedOver)[0], "A linear map");
}

TEST(MapName, NumbersTakeTheLanguagesDecimalSign) {
    additions::i18n::Use(*additions::i18n::FindLanguage("de"));
    const std::vector<std::string> lines = Named("3/5,-4/5,4/5,3/5");
    const std::vector<std::string> preset = NameLines(PresetMap({TPreset::Rotation, TRational(45, 2)}));
    additions::i18n::Use(additions::i18n::English());
    std::string angle = Degrees(3, 4);
    angle.replace(angle.find('.'), 1, ",");
    EXPECT_EQ(lines[0], "Eine Drehung um " + angle + "\u00B0, cos = 3/5, sin = 4/5");
    EXPECT_EQ(preset[0], "Die Drehung um 22,5\u00B0");
}

}  // namespace
