#include "MomentLink.h"

#include <charconv>

#include "numbers/NumbersTable.h"
#include "yourmap/Entry.h"
#include "yourmap/Presets.h"

namespace additions::moment {

std::optional<int> ParseSpeed(std::string_view text, int lowest, int highest) {
    int speed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), speed);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || speed < lowest || speed > highest)
        return std::nullopt;
    return speed;
}

std::string MomentText(const views::TMoment& at) {
    return std::string(numbers::MovieKey(at.movie)) + ":" + std::to_string(at.frame);
}

namespace {

// The simplest fraction whose double is the rotation's degrees, as the entry reader takes it:
// a ready-made rotation keeps its degrees only as a double, and their exact value (0.12 is
// 0.11999999999999999555910790149937…) has more decimals than an entry takes. The continued
// fraction's convergents are the simplest fractions near a number, so the first that rounds
// back to the same double is it: 3/25 for 0.12, 1/3 for a third.
std::optional<yourmap::TRational> SimplestDegrees(double degrees) {
    const yourmap::TRational exact = yourmap::TRational::FromDouble(degrees);
    yourmap::TRational rest = exact;
    yourmap::TRational p0 = 0, q0 = 1, p1 = 1, q1 = 0;
    for (int terms = 0; terms < 64; ++terms) {
        const yourmap::TRational whole = rest.Floor();
        const yourmap::TRational p = whole * p1 + p0, q = whole * q1 + q0;
        const yourmap::TRational near = p / q;
        if (yourmap::BoundsProblem(near) != yourmap::TEntryProblem::None) return std::nullopt;
        if (near.ToDouble() == degrees) return near;
        p0 = p1, q0 = q1, p1 = p, q1 = q;
        if (rest == whole) return std::nullopt;
        rest = yourmap::TRational(1) / (rest - whole);
    }
    return std::nullopt;
}

}  // namespace

std::string MapField(const yourmap::TNamedMap& map) {
    if (map.rotationDegrees)
        if (const std::optional<yourmap::TRational> degrees = SimplestDegrees(*map.rotationDegrees))
            return yourmap::PresetText({yourmap::TPreset::Rotation, *degrees});
    // Its entries otherwise: what a rotation by those degrees is, where no entry could say it.
    return yourmap::MapText(map.map);
}

std::string LinkFragment(const TMomentLink& link) {
    std::string fragment;
    const auto field = [&fragment](const char* name, const std::string& value) {
        fragment += (fragment.empty() ? "" : "&") + std::string(name) + "=" + value;
    };
    if (link.map) field("map", MapField(*link.map));
    if (link.map && link.path != yourmap::TPath::Straight) field("path", yourmap::PathWord(link.path));
    if (link.at) field("at", MomentText(*link.at));
    if (!link.show.Empty()) field("show", views::ViewWords(link.show));
    field("speed", std::to_string(link.speed));
    if (link.numbers) field("numbers", "1");
    return fragment;
}

}  // namespace additions::moment
