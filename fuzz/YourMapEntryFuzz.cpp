// The class's own map as a pupil types it or a link carries it: the entry reader, the map's
// reader and the presets' reader never crash; whatever they take keeps to the entries' bounds
// and reads back from its own text to the same value; and the map it makes has a name and a
// movie whose every frame keeps the triangle's corners within the bounds' 8000 units.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "yourmap/Entry.h"
#include "yourmap/Map.h"
#include "yourmap/MapName.h"
#include "yourmap/Path.h"
#include "yourmap/Presets.h"

using namespace additions::yourmap;

namespace {

constexpr double kReach = 8000.0;  // the largest coordinate of a corner's image within the bounds

void Check(bool holds) {
    if (!holds) std::abort();
}

void CheckEntry(const TEntryRead& read) {
    Check(read.value.has_value() == (read.problem == TEntryProblem::None));
    if (!read.value) return;
    Check(BoundsProblem(*read.value) == TEntryProblem::None);
    const TEntryRead again = ReadEntry(read.value->Text(), ".");
    Check(again.value && *again.value == *read.value);
}

// Every frame of both paths: finite, and the corners A(6, 2), B(2, 1), C(3, 4) within reach,
// coordinate by coordinate on the straight path, by distance from the origin on the turning
// one, which turns what the straight path only stretches.
void CheckMovie(const TMap& m) {
    constexpr double corners[3][2] = {{6, 2}, {2, 1}, {3, 4}};
    for (const TPath path : {TPath::Straight, TPath::Turning})
        for (const int k : {1, 17, 30, 43, 59, kMapFrames}) {
            const TMatrix3 f = FrameMatrix(m, path, k);
            for (const double entry : f.m) Check(std::isfinite(entry));
            for (const auto& p : corners) {
                const double x = p[0] * f(1, 1) + p[1] * f(2, 1), y = p[0] * f(1, 2) + p[1] * f(2, 2);
                if (path == TPath::Straight)
                    Check(std::fabs(x) <= kReach * (1 + 1e-12) && std::fabs(y) <= kReach * (1 + 1e-12));
                else Check(std::hypot(x, y) <= kReach * std::sqrt(2.0) * (1 + 1e-12));
            }
        }
}

void CheckNamed(const TNamedMap& named) { Check(NameLines(named).size() == 3); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(bytes), size);
    for (const std::string_view sign : {".", ",", "\u066B"}) CheckEntry(ReadEntry(text, sign));

    const TMapRead read = ReadMap(text);
    Check(read.map.has_value() == (read.problem == TEntryProblem::None));
    if (read.map) {
        const TMap& m = *read.map;
        for (const TRational* e : {&m.a, &m.b, &m.c, &m.d}) Check(BoundsProblem(*e) == TEntryProblem::None);
        Check(ParseMap(MapText(m)) == m);
        CheckMovie(m);
        CheckNamed({m, std::nullopt});
        if (const auto inverse = Inverse(m)) Check(IsIdentity(Product(m, *inverse)));
    } else {
        Check(read.badEntry >= 0 && read.badEntry < 4);
    }

    if (const auto choice = ParsePreset(text)) {
        Check(ParsePreset(PresetText(*choice)) == choice);
        const TNamedMap named = PresetMap(*choice);
        CheckMovie(named.map);
        CheckNamed(named);
    }
    return 0;
}
