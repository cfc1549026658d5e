/*
 * Turns a choice of map and parameter into exact entries, and such a choice into text and back.
 * Parsing matches the word before the colon against the constant table kPresets and hands what
 * follows to ReadEntry. PresetMap then puts the parameter straight into the matrix for the shear
 * and the stretch. For the rotation it goes through CosineSine, which tries the exact quarter
 * turns before it computes in MPFR.
 */
#include "Presets.h"

#include <mpfr.h>

namespace additions::yourmap {

namespace {

struct TCosineSine {
    TRational cosine, sine;
};

// The whole quarter turns exactly, since a cosine or sine of 0 worked out from a rounded
// angle would come out as a tiny number instead; any other angle has neither.
std::optional<TCosineSine> QuarterTurn(const TRational& degrees) {
    const TRational quarters = degrees / 90;
    if (!quarters.IsInteger()) return std::nullopt;
    // Floor rounds downwards, so negative angles land in the range too: -90 degrees gives -1 - 4 *
    // (-1) = 3, and 450 gives 5 - 4 * 1 = 1.
    const TRational turn = quarters - 4 * (quarters / 4).Floor();  // 0 to 3
    if (turn == 0) return TCosineSine{1, 0};
    if (turn == 1) return TCosineSine{0, 1};
    if (turn == 2) return TCosineSine{-1, 0};
    return TCosineSine{0, -1};
}

// θ π / 180 at 256 bits, then its cosine and sine each rounded once to 53 bits: the nearest
// doubles, the same on every target.
TCosineSine CosineSine(const TRational& degrees) {
    if (auto exact = QuarterTurn(degrees)) return *exact;
    mpfr_t angle, pi, cosine, sine;
    // The list of variables is variadic and ends at a null pointer, which the cast gives its
    // proper pointer type.
    mpfr_inits2(256, angle, pi, static_cast<mpfr_ptr>(nullptr));
    mpfr_inits2(53, cosine, sine, static_cast<mpfr_ptr>(nullptr));
    mpfr_set_q(angle, degrees.Get(), MPFR_RNDN);
    mpfr_const_pi(pi, MPFR_RNDN);
    mpfr_mul(angle, angle, pi, MPFR_RNDN);
    mpfr_div_ui(angle, angle, 180, MPFR_RNDN);
    mpfr_sin_cos(sine, cosine, angle, MPFR_RNDN);
    TCosineSine result{TRational::FromDouble(mpfr_get_d(cosine, MPFR_RNDN)),
                       TRational::FromDouble(mpfr_get_d(sine, MPFR_RNDN))};
    mpfr_clears(angle, pi, cosine, sine, static_cast<mpfr_ptr>(nullptr));
    return result;
}

}  // namespace

// The enumerator is the index, so kPresets must keep the order of TPreset.
const TPresetInfo& InfoOf(TPreset preset) { return kPresets[static_cast<int>(preset)]; }

TPresetChoice DefaultChoice(TPreset preset) { return {preset, InfoOf(preset).byDefault}; }

TNamedMap PresetMap(const TPresetChoice& choice) {
    const TRational& p = choice.parameter;
    switch (choice.preset) {
    case TPreset::Shear: return {{1, p, 0, 1}, std::nullopt};
    case TPreset::ReflectionInYEqualsX: return {{0, 1, 1, 0}, std::nullopt};
    case TPreset::ReflectionInXAxis: return {{1, 0, 0, -1}, std::nullopt};
    case TPreset::ProjectionOntoXAxis: return {{1, 0, 0, 0}, std::nullopt};
    case TPreset::Stretch: return {{p, 0, 0, 1}, std::nullopt};
    case TPreset::HalfTurn: return {{-1, 0, 0, -1}, std::nullopt};
    case TPreset::Singular: return {{1, 2, 2, 4}, std::nullopt};
    case TPreset::Rotation: {
        const TCosineSine r = CosineSine(p);
        // The rounded entries need not satisfy cos² + sin² = 1 exactly, so the degrees travel with
        // them.
        return {{r.cosine, -r.sine, r.sine, r.cosine}, p.ToDouble()};
    }
    }
    // Reached only by a value that is none of the enumerators.
    return {IdentityMap(), std::nullopt};
}

std::optional<TPresetChoice> ParsePreset(std::string_view text) {
    const std::size_t colon = text.find(':');
    const std::string_view word = text.substr(0, colon);
    for (const TPresetInfo& info : kPresets) {
        if (word != info.word) continue;
        if (colon == std::string_view::npos) return DefaultChoice(info.preset);
        // A colon after a word that takes no parameter is refused, so "half-turn:1" gives nothing.
        if (!info.parameter) return std::nullopt;
        TEntryRead read = ReadEntry(text.substr(colon + 1), ".");
        if (!read.value) return std::nullopt;
        return TPresetChoice{info.preset, std::move(*read.value)};
    }
    return std::nullopt;
}

std::string PresetText(const TPresetChoice& choice) {
    const TPresetInfo& info = InfoOf(choice.preset);
    // The parameter is written as a fraction, not a decimal: 5/2 gives "shear:5/2".
    return info.parameter ? std::string(info.word) + ":" + choice.parameter.Text() : std::string(info.word);
}

}  // namespace additions::yourmap
