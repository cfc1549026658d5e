/*
 * Multiplies a row of maps in exact fractions, inverts it, writes it as text and gives the matrix
 * of each movie frame. The frames build on the product of the maps before them, so rounding does
 * not pile up along the row.
 */
#include "Chain.h"

#include "yourmap/FrameLines.h"

namespace additions::yourmap {

TMap ChainProduct(const TChain& chain, std::size_t count) {
    TMap product = IdentityMap();
    // Each map multiplies from the left: for two maps, M1 times I, then M2 times M1. A count
    // beyond the row is cut to its length.
    for (std::size_t i = 0; i < count && i < chain.size(); ++i) product = Product(chain[i].map.map, product);
    return product;
}

TMap ChainProduct(const TChain& chain) { return ChainProduct(chain, chain.size()); }

std::optional<TChain> InverseChain(const TChain& chain) {
    TChain inverse;
    // Undoing "M1, then M2" means undoing M2 first, hence the backward walk.
    for (auto link = chain.rbegin(); link != chain.rend(); ++link) {
        const std::optional<TMap> undone = Inverse(link->map.map);
        if (!undone) return std::nullopt;
        inverse.push_back({{*undone, std::nullopt}, link->path});
    }
    return inverse;
}

std::string ProductText(std::size_t count) {
    static constexpr const char* kSubscripts[] = {"\u2080", "\u2081", "\u2082", "\u2083", "\u2084",
                                                  "\u2085", "\u2086", "\u2087", "\u2088", "\u2089"};
    std::string text;
    // Counts down to 1, so a count of 0 gives an empty text, which MapNames relies on.
    for (std::size_t i = count; i >= 1; --i) text += std::string("M") + kSubscripts[i % 10];
    return text;
}

std::string ProductLine(const TChain& chain) {
    const TMap p = ChainProduct(chain);
    const auto shown = [](const TRational& q) {
        const std::string text = q.Text();
        return text.starts_with('-') ? "\u2212" + text.substr(1) : text;
    };
    return ProductText(chain.size()) + " = (" + shown(p.a) + ", " + shown(p.b) + "; " + shown(p.c) + ", " + shown(p.d) +
           ")";
}

std::optional<TMap> ExactFrame(const TMap& m, TPath path, int k) {
    if (k == kMapFrames) return m;
    if (path == TPath::Turning) return std::nullopt;
    // Halfway, at t = 1/2, each entry is the mean of the identity's and M's.
    const TRational t(k, kMapFrames), rest = 1 - t;
    return TMap{rest + t * m.a, t * m.b, t * m.c, rest + t * m.d};
}

TMatrix3 ChainFrameMatrix(const TChain& chain, std::size_t i, int k) {
    const TChainLink& link = chain.at(i);
    if (i == 0) return FrameMatrix(link.map.map, link.path, k);
    const std::optional<TMap> exact = ExactFrame(link.map.map, link.path, k);
    // A turning frame before the last has no exact form, so its rounded matrix is turned back into
    // a map and the product is taken exactly from there.
    const TMap frame = exact ? *exact : MapOfMatrix(FrameMatrix(link.map.map, link.path, k));
    return ProgramMatrix(Product(frame, ChainProduct(chain, i)));
}

}  // namespace additions::yourmap
