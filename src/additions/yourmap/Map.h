#pragma once
// The map (x, y) -> (a x + b y, c x + d y) in the textbook's layout: the first column (a, c)
// is where (1, 0) goes, the second (b, d) where (0, 1) goes. Exact, in rationals; written as
// "a,b,c,d" for the command line and the page's link.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "yourmap/Entry.h"
#include "yourmap/Rational.h"

namespace additions::yourmap {

struct TMap {
    TRational a, b, c, d;
    friend bool operator==(const TMap&, const TMap&) = default;
};

// A map with what a ready-made one remembers: that it is the rotation by so many degrees,
// whose entries are the rounded cosine and sine. Whoever lets an entry be typed over
// forgets it, since the map is then the pupil's own.
struct TNamedMap {
    TMap map;
    std::optional<double> rotationDegrees;
};

// The entries' names, in the order a, b, c, d.
inline constexpr std::array<const char*, 4> kEntryNames{"a", "b", "c", "d"};

TMap IdentityMap();
bool IsIdentity(const TMap& m);
TRational Determinant(const TMap& m);
// None where the determinant is 0.
std::optional<TMap> Inverse(const TMap& m);
// left * right: right is applied first.
TMap Product(const TMap& left, const TMap& right);

// What ReadMap made of "a,b,c,d": the map, or the first entry that could not be read
// (0 to 3, for a to d) and why. Missing entries are Empty; with more than four, the fourth
// entry holds the rest ("4,5"), which is NotANumber.
struct TMapRead {
    std::optional<TMap> map;
    int badEntry = -1;
    TEntryProblem problem = TEntryProblem::None;
};
// Each entry by the entry reader with the point as its decimal sign, in every language.
TMapRead ReadMap(std::string_view text);
std::optional<TMap> ParseMap(std::string_view text);
// "1,2,-1/3,0": what ReadMap reads back to the same map, where the entries keep to the
// bounds (a ready-made rotation's do not: it is carried as the preset, "rotation:30").
std::string MapText(const TMap& m);

}  // namespace additions::yourmap
