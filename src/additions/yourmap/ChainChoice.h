#pragma once
// The class's maps in a row as the "Your Map" window holds them, the same on the desktop and
// on the page: up to five maps, M1 first, each typed or chosen as one map is, with its own
// path; the one being edited; and the product so far, named exactly. Swapping a map with
// the next is one action, and Inverse of a chain gives the inverses in the reverse order.
#include <cstddef>
#include <string>
#include <vector>

#include "Chain.h"
#include "MapChoice.h"

namespace additions::yourmap {

class TChainChoice {
public:
    // One map, the identity.
    TChainChoice();

    // The map being edited.
    TMapChoice& Current() { return maps_[current_]; }
    const TMapChoice& Current() const { return maps_[current_]; }
    std::size_t Index() const { return current_; }
    std::size_t Size() const { return maps_.size(); }
    // "M₁", "M₂", ...: the maps' names in the row, for the window's choice of the one edited.
    std::vector<std::string> MapNames() const;

    void Select(std::size_t index);
    // A new map, the identity, after the last, edited next; none beyond five.
    void Add();
    // The map edited taken out of the row, the one before it edited next; not the only one.
    void Remove();
    // The map edited and the one after it change places; the place edited stays, so that a
    // second swap undoes the first.
    void SwapWithNext();
    // One map: its inverse. More: the chain of the inverses in the reverse order, refused with
    // the reason where a map has no inverse, or one whose entries an entry cannot take; the map
    // edited stays the one edited, now inverted, in its new place.
    void Invert();
    // The map edited was typed into or chosen: a refused Inverse is no longer the news.
    void Edited() { problem_.clear(); }
    // From the command line or a link.
    void Set(const TChain& chain);

    bool CanAdd() const { return maps_.size() < kLongestChain; }
    bool CanRemove() const { return maps_.size() > 1; }
    bool CanSwap() const { return current_ + 1 < maps_.size(); }
    // Every map reads: Play plays the row only then.
    bool Ready() const;
    TChain Chain() const;
    // What the window says of the row beside the map's own name: nothing for one map, else
    // the product so far as a textbook writes it, and its name.
    std::vector<std::string> ProductName() const;
    // Why Inverse was refused, or the map edited's own problem; empty while all is well.
    const std::string& Problem() const { return problem_.empty() ? Current().Problem() : problem_; }

private:
    std::vector<TMapChoice> maps_;
    std::size_t current_ = 0;
    std::string problem_;
};

}  // namespace additions::yourmap
