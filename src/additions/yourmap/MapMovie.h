#pragma once
// The class's own map played as a movie, as "Movies" plays its three: from the triangle as
// "Triangle" draws it, sixty frames along the chosen path from the identity to the map, each
// erased and drawn again under the not-xor pen and shown until the next tick of the slider's
// pace, held by the pause and stepped as the others are. The map's image of the triangle is
// left on the picture. A Play inside a wait of another run plays a whole run inside it, as a
// second "Movies" does. A chain plays each map's sixty frames in turn, each from where the
// map before it left the triangle.
#include "Chain.h"
#include "Map.h"
#include "Path.h"

namespace additions::yourmap {

// The triangle the map starts from: the corners "Triangle" draws.
inline constexpr THomPoint kBaseA{6, 2, 1}, kBaseB{2, 1, 1}, kBaseC{3, 4, 1};

// Plays the map on the program's windows, from the program's loop, as a click would; returns
// when the run ends.
// Each frame carries the map's exact name, for "Numbers" and the spoken description; in a
// chain of more than one, with the map's place in it.
void PlayMap(const TNamedMap& map, TPath path);
void PlayChain(const TChain& chain);

}  // namespace additions::yourmap
