#pragma once
// Maps in a row: M1 first, then M2, and so on, each with its own path. The movie plays M1's
// frames from the base triangle, then M2's from where M1 left it: frame k of Mi shows the
// triangle moved by M1, ..., Mi-1 and then by Mi's frame k. The product is written as a
// textbook writes it, the last map leftmost (M2M1 for "M1, then M2"), and is exact: the
// determinant of the product is the product of the determinants.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "program/Geometry.h"
#include "yourmap/Map.h"
#include "yourmap/Path.h"

namespace additions::yourmap {

inline constexpr std::size_t kLongestChain = 5;

struct TChainLink {
    TNamedMap map;
    TPath path = TPath::Straight;
};
using TChain = std::vector<TChainLink>;

// The first count maps' product, the last leftmost: Mcount ... M2 M1; the identity for none.
TMap ChainProduct(const TChain& chain, std::size_t count);
TMap ChainProduct(const TChain& chain);
// The chain that undoes it: the inverses in reverse order, each on its map's path; none where
// a map has no inverse.
std::optional<TChain> InverseChain(const TChain& chain);
// The first count maps' product as a textbook writes it: "M3M2M1", with subscripts.
std::string ProductText(std::size_t count);
// "M₂M₁ = (0, 1; −1, 0)": the product and its entries, exact, row by row.
std::string ProductLine(const TChain& chain);
// Frame k (1 to kMapFrames) of the map at index i, in the program's convention: Mi's frame k
// after the maps before it, worked out exactly where Mi's frame is exact (the straight path,
// and the last frame of either) and rounded once. The first map's frames are FrameMatrix's.
TMatrix3 ChainFrameMatrix(const TChain& chain, std::size_t i, int k);
// Mi's frame k as a map, exactly where it is exact: the straight path's (1 - k/60) I + (k/60) M,
// M itself at the last frame; none on the turning path before it.
std::optional<TMap> ExactFrame(const TMap& m, TPath path, int k);

}  // namespace additions::yourmap
