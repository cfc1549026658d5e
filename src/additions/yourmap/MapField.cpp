#include "MapField.h"

#include "Presets.h"

namespace additions::yourmap {

namespace {

// The simplest fraction whose double is the rotation's degrees, as the entry reader takes it:
// a ready-made rotation keeps its degrees only as a double, and their exact value (0.12 is
// 0.11999999999999999555910790149937…) has more decimals than an entry takes. The continued
// fraction's convergents are the simplest fractions near a number, so the first that rounds
// back to the same double is it: 3/25 for 0.12, 1/3 for a third.
std::optional<TRational> SimplestDegrees(double degrees) {
    TRational rest = TRational::FromDouble(degrees);
    TRational p0 = 0, q0 = 1, p1 = 1, q1 = 0;
    for (int terms = 0; terms < 64; ++terms) {
        const TRational whole = rest.Floor();
        const TRational p = whole * p1 + p0, q = whole * q1 + q0;
        const TRational near = p / q;
        if (BoundsProblem(near) != TEntryProblem::None) return std::nullopt;
        if (near.ToDouble() == degrees) return near;
        p0 = p1, q0 = q1, p1 = p, q1 = q;
        if (rest == whole) return std::nullopt;
        rest = TRational(1) / (rest - whole);
    }
    return std::nullopt;
}

}  // namespace

std::string MapField(const TNamedMap& map) {
    if (map.rotationDegrees)
        if (const std::optional<TRational> degrees = SimplestDegrees(*map.rotationDegrees))
            return PresetText({TPreset::Rotation, *degrees});
    // Its entries otherwise: what a rotation by those degrees is, where no entry could say it.
    return MapText(map.map);
}

TMapFieldRead ReadMapField(std::string_view text) {
    if (const std::optional<TPresetChoice> preset = ParsePreset(text)) return {PresetMap(*preset)};
    const TMapRead read = ReadMap(text);
    if (read.map) return {TNamedMap{*read.map, std::nullopt}};
    return {std::nullopt, read.badEntry, read.problem};
}

}  // namespace additions::yourmap
