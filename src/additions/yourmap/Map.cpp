/*
 * Exact arithmetic on 2 by 2 maps, and their text form, which is split at commas and handed piece
 * by piece to the entry reader.
 */
#include "Map.h"

namespace additions::yourmap {

TMap IdentityMap() { return {1, 0, 0, 1}; }

bool IsIdentity(const TMap& m) { return m == IdentityMap(); }

TRational Determinant(const TMap& m) { return m.a * m.d - m.b * m.c; }

std::optional<TMap> Inverse(const TMap& m) {
    const TRational det = Determinant(m);
    if (det.IsZero()) return std::nullopt;
    // The adjugate over the determinant: 1,2,3,4 has determinant -2 and gives -2,1,3/2,-1/2.
    return TMap{m.d / det, -m.b / det, -m.c / det, m.a / det};
}

TMap Product(const TMap& left, const TMap& right) {
    const TMap& l = left;
    const TMap& r = right;
    return {l.a * r.a + l.b * r.c, l.a * r.b + l.b * r.d, l.c * r.a + l.d * r.c, l.c * r.b + l.d * r.d};
}

TMapRead ReadMap(std::string_view text) {
    std::array<TRational, 4> entries;
    for (int i = 0; i < 4; ++i) {
        const std::size_t comma = i < 3 ? text.find(',') : std::string_view::npos;
        const std::string_view entry = text.substr(0, comma);
        TEntryRead read = ReadEntry(entry, ".");
        if (!read.value) return {std::nullopt, i, read.problem};
        entries[i] = std::move(*read.value);
        // With no comma left the text becomes empty, so the next entry reads as Empty: "1,2" is
        // refused at entry 2, which is c.
        text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
    }
    return {TMap{std::move(entries[0]), std::move(entries[1]), std::move(entries[2]), std::move(entries[3])}};
}

std::optional<TMap> ParseMap(std::string_view text) { return ReadMap(text).map; }

std::string MapText(const TMap& m) { return m.a.Text() + "," + m.b.Text() + "," + m.c.Text() + "," + m.d.Text(); }

}  // namespace additions::yourmap
