#pragma once
// The ready-made maps a teacher picks instead of typing four entries, in one table: each with
// its label in the language, its word for the command line and the link, and the letter and
// default of its parameter where it has one.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "i18n/Catalogue.h"
#include "yourmap/Map.h"

namespace additions::yourmap {

enum class TPreset {
    Shear,
    ReflectionInYEqualsX,
    ReflectionInXAxis,
    ProjectionOntoXAxis,
    Stretch,
    HalfTurn,
    Singular,
    Rotation
};

struct TPresetInfo {
    TPreset preset;
    const char* label;      // translated in the context "YourMap"
    const char* word;       // the command line's, the same in every language
    const char* parameter;  // its letter as the label names it, or none
    int byDefault;          // the parameter's value until one is typed
};

// In the order the window lists them.
inline constexpr std::array kPresets{
    //: A ready-made map: (x, y) -> (x + k y, y); k is its parameter, typed beside it.
    TPresetInfo{TPreset::Shear, QT_TRANSLATE_NOOP("YourMap", "Shear along the x-axis by k"), "shear", "k", 2},
    TPresetInfo{TPreset::ReflectionInYEqualsX, QT_TRANSLATE_NOOP("YourMap", "Reflection in the line y = x"),
                "reflect-diagonal", nullptr, 0},
    TPresetInfo{TPreset::ReflectionInXAxis, QT_TRANSLATE_NOOP("YourMap", "Reflection in the x-axis"), "reflect-x-axis",
                nullptr, 0},
    TPresetInfo{TPreset::ProjectionOntoXAxis, QT_TRANSLATE_NOOP("YourMap", "Projection onto the x-axis"),
                "project-x-axis", nullptr, 0},
    //: A ready-made map: (x, y) -> (s x, y); s is its parameter.
    TPresetInfo{TPreset::Stretch, QT_TRANSLATE_NOOP("YourMap", "Stretch along the x-axis by s"), "stretch", "s", 3},
    //: A ready-made map: the rotation by 180 degrees, (x, y) -> (-x, -y).
    TPresetInfo{TPreset::HalfTurn, QT_TRANSLATE_NOOP("YourMap", "Half turn"), "half-turn", nullptr, 0},
    //: A ready-made map: (x, y) -> (x + 2y, 2x + 4y), which flattens the plane onto the line y = 2x.
    TPresetInfo{TPreset::Singular, QT_TRANSLATE_NOOP("YourMap", "Singular map onto the line y = 2x"), "singular",
                nullptr, 0},
    //: A ready-made map: the rotation by θ degrees anticlockwise; θ is its parameter.
    TPresetInfo{TPreset::Rotation, QT_TRANSLATE_NOOP("YourMap", "Rotation by \u03B8 degrees"), "rotation", "\u03B8",
                30},
};

const TPresetInfo& InfoOf(TPreset preset);

// A preset with its parameter (0 for those without one). A parameter comes through the entry
// reader, so that it keeps to the entries' bounds; the shear's and the stretch's become
// entries.
struct TPresetChoice {
    TPreset preset = TPreset::Shear;
    TRational parameter;
    friend bool operator==(const TPresetChoice&, const TPresetChoice&) = default;
};
TPresetChoice DefaultChoice(TPreset preset);

// The preset's map. The rotation's entries are its cosine and sine, each correctly rounded to
// a double and taken exactly, and the map remembers its degrees; whole quarter turns are exact.
TNamedMap PresetMap(const TPresetChoice& choice);

// "shear", "shear:2.5", "rotation:-45": a preset's word, and its parameter after a colon where
// it has one, read as an entry with the point. None for anything else.
std::optional<TPresetChoice> ParsePreset(std::string_view text);
// What ParsePreset reads back to the same choice: "rotation:30", "half-turn".
std::string PresetText(const TPresetChoice& choice);

}  // namespace additions::yourmap
