#pragma once
// The class's map as the command line, the link and the page's recorder write it and read it
// back: a ready-made map's word ("shear:3", "rotation:30"), else its four entries "a,b,c,d",
// each as the entry reader reads it with the point.
#include <optional>
#include <string>
#include <string_view>

#include "Entry.h"
#include "Map.h"

namespace additions::yourmap {

// "1,2,0,1", or a ready-made rotation as "rotation:30", whose rounded entries no entry takes.
std::string MapField(const TNamedMap& map);

// What ReadMapField made of a field: the map, or the first entry that could not be read and
// why, as ReadMap says it.
struct TMapFieldRead {
    std::optional<TNamedMap> map;
    int badEntry = -1;
    TEntryProblem problem = TEntryProblem::None;
};
TMapFieldRead ReadMapField(std::string_view text);

}  // namespace additions::yourmap
