#pragma once
// What a run of the class's own map plays, exactly: carried by its frames, so that what
// follows them can work a frame out from the map's rationals rather than from its doubles.
#include "yourmap/Map.h"
#include "yourmap/Path.h"

namespace additions::yourmap {

struct TMapRun {
    TMap map;
    TPath path = TPath::Straight;
};

}  // namespace additions::yourmap
