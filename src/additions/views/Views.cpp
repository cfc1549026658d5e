/*
 * Looks views up in kViewNames and turns sets of them into the command line's words and back.
 */
#include "Views.h"

namespace additions::views {

// The enum's value is the index, so kViewNames must keep TView's order.
const TViewName& NameOf(TView view) { return kViewNames[static_cast<int>(view)]; }

std::optional<TViewSet> ParseViews(std::string_view list) {
    TViewSet views;
    std::size_t at = 0;
    while (true) {
        const std::size_t comma = list.find(',', at);
        const std::string_view word =
            list.substr(at, comma == std::string_view::npos ? std::string_view::npos : comma - at);
        const TViewName* named = nullptr;
        for (const TViewName& n : kViewNames)
            if (word == n.word) named = &n;
        // An empty word matches nothing, so "" and "vectors," fail as a whole, as does a repeat
        // like "names,names".
        if (!named || views.Has(named->view)) return std::nullopt;
        views = views.With(named->view);
        if (comma == std::string_view::npos) return views;
        at = comma + 1;
    }
}

// The set parsed from "names,vectors" comes back as "vectors,names"; an empty set gives "", which
// ParseViews refuses.
std::string ViewWords(TViewSet views) {
    std::string words;
    for (const TViewName& n : kViewNames)
        if (views.Has(n.view)) words += (words.empty() ? "" : ",") + std::string(n.word);
    return words;
}

std::string AllViewWords() {
    std::string words;
    for (const TViewName& n : kViewNames) words += (words.empty() ? "" : ", ") + std::string(n.word);
    return words;
}

}  // namespace additions::views
