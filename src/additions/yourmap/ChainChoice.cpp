/*
 * Holds the editable row of maps and the place of the one being edited. Two rules run through the
 * edits: the row is never empty, and the current place lies within it, which Current() needs.
 * Edits that go through clear an earlier refusal of Inverse.
 */
#include "ChainChoice.h"

#include <algorithm>

#include "MapName.h"

namespace additions::yourmap {

TChainChoice::TChainChoice() : maps_(1) {}

std::vector<std::string> TChainChoice::MapNames() const {
    std::vector<std::string> names;
    // For i = 2, "M₂M₁" has 8 bytes and "M₁" has 4, so the first 4 remain: "M₂".
    for (std::size_t i = 1; i <= maps_.size(); ++i) {
        // The product's leftmost map is the map's own name: "M₃" of "M₃M₂M₁".
        names.push_back(ProductText(i).substr(0, ProductText(i).size() - ProductText(i - 1).size()));
    }
    return names;
}

void TChainChoice::Select(std::size_t index) {
    if (index < maps_.size()) current_ = index;
    problem_.clear();
}

void TChainChoice::Add() {
    if (!CanAdd()) return;
    maps_.emplace_back();
    current_ = maps_.size() - 1;
    problem_.clear();
}

void TChainChoice::Remove() {
    if (!CanRemove()) return;
    maps_.erase(maps_.begin() + static_cast<std::ptrdiff_t>(current_));
    // With the first map removed the place stays 0, now held by the former second map.
    current_ = current_ > 0 ? current_ - 1 : 0;
    problem_.clear();
}

void TChainChoice::SwapWithNext() {
    if (!CanSwap()) return;
    std::swap(maps_[current_], maps_[current_ + 1]);
    problem_.clear();
}

void TChainChoice::Invert() {
    problem_.clear();
    if (maps_.size() == 1) {
        Current().Invert();
        return;
    }
    // Works on a copy, so that one map without an inverse leaves the whole row as it was.
    std::vector<TMapChoice> inverses = maps_;
    for (TMapChoice& map : inverses) {
        map.Invert();
        if (!map.Problem().empty()) {
            problem_ = map.Problem();
            return;
        }
    }
    std::reverse(inverses.begin(), inverses.end());
    maps_ = std::move(inverses);
    // Follows the edited map through the reversal: in a row of three, place 0 becomes 2.
    current_ = maps_.size() - 1 - current_;
}

void TChainChoice::Set(const TChain& chain) {
    if (chain.empty()) return;
    // A longer chain is cut to the first five maps.
    maps_.assign(std::min(chain.size(), kLongestChain), TMapChoice());
    for (std::size_t i = 0; i < maps_.size(); ++i) maps_[i].Set(chain[i].map, chain[i].path);
    current_ = 0;
    problem_.clear();
}

bool TChainChoice::Ready() const {
    return std::all_of(maps_.begin(), maps_.end(), [](const TMapChoice& m) { return m.Ready(); });
}

TChain TChainChoice::Chain() const {
    TChain chain;
    for (const TMapChoice& m : maps_) chain.push_back({m.Map(), m.Path()});
    return chain;
}

std::vector<std::string> TChainChoice::ProductName() const {
    // Every map must read before the product is taken, so one unfinished entry leaves the lines
    // empty.
    if (maps_.size() == 1 || !Ready()) return {};
    const TChain chain = Chain();
    std::vector<std::string> lines{ProductLine(chain)};
    for (std::string& line : NameLines({ChainProduct(chain), std::nullopt})) lines.push_back(std::move(line));
    return lines;
}

}  // namespace additions::yourmap
