#include "MapChoice.h"

#include <algorithm>

#include "Entry.h"
#include "MapName.h"
#include "i18n/Catalogue.h"
#include "numbers/NumberText.h"

namespace additions::yourmap {

namespace {

TRational& EntryOf(TMap& m, int entry) {
    switch (entry) {
    case 0: return m.a;
    case 1: return m.b;
    case 2: return m.c;
    default: return m.d;
    }
}

// An entry as the window shows it: a fraction as it is, a ready-made rotation's rounded cosine
// or sine as its shortest decimal, which the pupil reads more easily than its exact fraction.
std::string EntryText(const TRational& value, bool rounded) {
    return rounded ? numbers::Shortest(value.ToDouble()) : value.Text();
}

}  // namespace

TMapChoice::TMapChoice() { Set({IdentityMap(), std::nullopt}, TPath::Straight); }

void TMapChoice::Type(int entry, const std::string& text) {
    entries_[entry] = text;
    const TEntryRead read = ReadEntry(text);
    refused_.erase(std::remove(refused_.begin(), refused_.end(), entry), refused_.end());
    problem_.clear();
    if (!read.value) {
        refused_.push_back(entry);
        problem_ = ProblemText(read.problem, kEntryNames[entry]);
        return;
    }
    // Typed over, a ready-made rotation is the pupil's own map.
    map_.rotationDegrees.reset();
    EntryOf(map_.map, entry) = *read.value;
}

void TMapChoice::Choose(int preset, const std::string& parameter) {
    TPresetChoice choice = DefaultChoice(kPresets[preset].preset);
    problem_.clear();
    if (kPresets[preset].parameter && !parameter.empty()) {
        const TEntryRead read = ReadEntry(parameter);
        if (!read.value) {
            problem_ = ProblemText(read.problem, kPresets[preset].parameter);
            return;
        }
        choice.parameter = *read.value;
    }
    const TPath path = path_;
    Set(PresetMap(choice), path);
}

void TMapChoice::Invert() {
    problem_.clear();
    if (!Ready()) return;
    // A ready-made rotation's inverse is the rotation back, rounded as a rotation is.
    if (map_.rotationDegrees) {
        Set(PresetMap({TPreset::Rotation, TRational::FromDouble(-*map_.rotationDegrees)}), path_);
        return;
    }
    const std::optional<TMap> inverse = Inverse(map_.map);
    if (!inverse) {
        //: Inverse refused: the map flattens the plane, so no map can undo it
        problem_ =
            i18n::Tr("YourMapWindow", "This map has no inverse: its determinant is 0, so it flattens the plane.");
        return;
    }
    for (const TRational* entry : {&inverse->a, &inverse->b, &inverse->c, &inverse->d})
        if (BoundsProblem(*entry) != TEntryProblem::None) {
            //: Inverse refused: its entries would lie beyond what an entry takes
            problem_ = i18n::Tr("YourMapWindow",
                                "The inverse's entries would lie beyond -1000 to 1000 or need a denominator above "
                                "1000000, so it cannot be played.");
            return;
        }
    Set({*inverse, std::nullopt}, path_);
}

void TMapChoice::Set(const TNamedMap& map, TPath path) {
    map_ = map;
    path_ = path;
    refused_.clear();
    problem_.clear();
    Refill();
}

void TMapChoice::Refill() {
    const bool rounded = map_.rotationDegrees.has_value();
    for (int i = 0; i < 4; ++i) entries_[i] = EntryText(EntryOf(map_.map, i), rounded);
}

std::vector<std::string> TMapChoice::Name() const { return NameLines(map_); }

std::string TMapChoice::EntryLabel(int entry) {
    //: The places of the four entries in the matrix, for a screen reader: %1 the entry's letter
    static constexpr std::array kPlaces{QT_TRANSLATE_NOOP("YourMapWindow", "%1, first column, top"),
                                        QT_TRANSLATE_NOOP("YourMapWindow", "%1, second column, top"),
                                        QT_TRANSLATE_NOOP("YourMapWindow", "%1, first column, bottom"),
                                        QT_TRANSLATE_NOOP("YourMapWindow", "%1, second column, bottom")};
    return i18n::Filled(i18n::Tr("YourMapWindow", kPlaces[entry]), {kEntryNames[entry]});
}

}  // namespace additions::yourmap
