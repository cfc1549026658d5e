#pragma once
// What a run of the class's own map plays, exactly: carried by its frames, so that what
// follows them can work a frame out from the map's rationals rather than from its doubles.
// In a chain, each map's frames carry that map, where it stands in the chain and the
// product of the maps before it.
#include "yourmap/Map.h"
#include "yourmap/Path.h"

namespace additions::yourmap {

struct TMapRun {
    TMap map;
    TPath path = TPath::Straight;
    TMap before = IdentityMap();  // the product of the maps before it, the last leftmost
    int index = 0, count = 1;     // from 0: where it stands in a chain of count maps
};

}  // namespace additions::yourmap
