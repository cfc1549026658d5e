#pragma once
// The class's map as its window holds it, the same on the desktop and on the page: the four
// entries as typed, the map they make, the path, and what the window says of them. An entry
// that cannot be read is refused where it was typed: the message names it and says what it
// takes, and the map, its name and the picture stay as they were until it reads again.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "Map.h"
#include "Path.h"
#include "Presets.h"

namespace additions::yourmap {

class TMapChoice {
public:
    // The identity, on the straight path.
    TMapChoice();

    // The entries as the window shows them, in the textbook's order a, b, c, d.
    const std::array<std::string, 4>& Entries() const { return entries_; }
    // An entry as typed, 0 to 3.
    void Type(int entry, const std::string& text);
    // A ready-made map with its parameter as typed (k, s or θ; ignored by those without one).
    void Choose(int preset, const std::string& parameter);
    // The inverse in place of the map; refused, with the reason, where it has none.
    void Invert();
    // From the command line or a link: the map and its path, as they were read there.
    void Set(const TNamedMap& map, TPath path);
    void SetPath(TPath path) { path_ = path; }

    const TNamedMap& Map() const { return map_; }
    TPath Path() const { return path_; }
    // Whether every entry reads: Play plays the map only then.
    bool Ready() const { return refused_.empty(); }
    // What the window says beside the entries: the refusal of the last entry, the reason an
    // inverse was refused; empty while all is well.
    const std::string& Problem() const { return problem_; }
    // The map's name, its determinant and its eigenvalues, a line each.
    std::vector<std::string> Name() const;

    // The entry's name and its place in the matrix, for a screen reader: "a, first column, top".
    static std::string EntryLabel(int entry);

private:
    void Refill();

    std::array<std::string, 4> entries_;
    TNamedMap map_;
    TPath path_ = TPath::Straight;
    std::vector<int> refused_;  // the entries that do not read now
    std::string problem_;
};

}  // namespace additions::yourmap
