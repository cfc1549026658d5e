#pragma once
// The views that show the mathematics over the picture, each on or off: where the unit
// vectors go, the unit square with its signed area, the corners' names, the corners'
// paths and the lines the frame's map keeps. Their names as the menu, the command line and a screen reader say them, and their
// keys, are in one table.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "i18n/Catalogue.h"

namespace additions::views {

enum class TView { Vectors, Square, Names, Paths, Eigen };

struct TViewName {
    TView view;
    const char* menu;    // the menu's entry: "Unit Vectors"
    const char* word;    // the command line's: "vectors"
    const char* spoken;  // in a sentence: "unit vectors"
    char key;            // the key that shows or hides it, in either window
};

// The menu's and the spoken names are translated in the context "Views"; the command line's
// words stay.
inline constexpr std::array kViewNames{
    TViewName{TView::Vectors, QT_TRANSLATE_NOOP("Views", "Unit Vectors"), "vectors",
              QT_TRANSLATE_NOOP("Views", "unit vectors"), '1'},
    TViewName{TView::Square, QT_TRANSLATE_NOOP("Views", "Unit Square"), "square",
              QT_TRANSLATE_NOOP("Views", "unit square"), '2'},
    TViewName{TView::Names, QT_TRANSLATE_NOOP("Views", "Corner Names"), "names",
              QT_TRANSLATE_NOOP("Views", "corner names"), '3'},
    TViewName{TView::Paths, QT_TRANSLATE_NOOP("Views", "Corner Paths"), "paths",
              QT_TRANSLATE_NOOP("Views", "corner paths"), '4'},
    TViewName{TView::Eigen, QT_TRANSLATE_NOOP("Views", "Eigen Lines"), "eigen",
              QT_TRANSLATE_NOOP("Views", "eigen lines"), 'E'},
};

class TViewSet {
public:
    constexpr TViewSet() = default;
    // The four views that follow the triangle and the unit vectors, as the pictures and
    // recordings "with every view" have been made since there were four.
    static constexpr TViewSet All() { return TViewSet(0xF); }
    // Every view, the eigen lines too.
    static constexpr TViewSet Every() { return TViewSet(kEvery); }
    // A bit for each view, in the table's order, as the page passes them.
    static constexpr TViewSet FromBits(int bits) { return TViewSet(std::uint8_t(bits & kEvery)); }
    constexpr int Bits() const { return bits_; }

    constexpr bool Has(TView v) const { return bits_ & Bit(v); }
    constexpr bool Empty() const { return bits_ == 0; }
    constexpr TViewSet With(TView v, bool on = true) const { return TViewSet(on ? bits_ | Bit(v) : bits_ & ~Bit(v)); }
    constexpr TViewSet Toggled(TView v) const { return With(v, !Has(v)); }
    friend constexpr bool operator==(TViewSet, TViewSet) = default;

private:
    static constexpr std::uint8_t kEvery = (1u << kViewNames.size()) - 1;
    constexpr explicit TViewSet(std::uint8_t bits) : bits_(bits) {}
    static constexpr std::uint8_t Bit(TView v) { return std::uint8_t(1u << static_cast<int>(v)); }
    std::uint8_t bits_ = 0;
};

const TViewName& NameOf(TView view);
// "vectors,square": the views named, in any order, each at most once; none for a list
// with a word that names no view.
std::optional<TViewSet> ParseViews(std::string_view list);
// The command line's words of the views shown, in the table's order: "vectors,names".
std::string ViewWords(TViewSet views);
// Every word, for a message that names the valid ones: "vectors, square, names, paths".
std::string AllViewWords();

}  // namespace additions::views
