/*
 * Reads a comma-separated list of moments into values and writes such values back as a list.
 * Reading is all or nothing: the first problem ends it, and the result then carries that problem
 * and no moments.
 */
#include "MomentList.h"

#include <algorithm>

#include "moment/MomentLink.h"

namespace additions::worksheet {

namespace {

// A stranger's item is named cut short, so that a message stays one line.
constexpr std::size_t kLongestNamedItem = 24;

}  // namespace

TMomentListRead ParseMomentList(std::string_view list) {
    if (list.empty()) return {{}, TListProblem::Empty, {}};
    TMomentListRead read;
    std::size_t at = 0;
    while (true) {
        const std::size_t comma = list.find(',', at);
        const std::string_view item =
            list.substr(at, comma == std::string_view::npos ? std::string_view::npos : comma - at);
        // Checked before the item is parsed, so a thirteenth item gives TooMany even where it is
        // not a moment.
        if (static_cast<int>(read.moments.size()) == kMostMoments) return {{}, TListProblem::TooMany, {}};
        const std::optional<views::TMoment> moment = views::ParseMoment(item);
        if (!moment) {
            // Counted in bytes: a bad item of 30 ASCII letters is named by its first 24 and "...".
            std::size_t cut = std::min(item.size(), kLongestNamedItem);
            // Never inside a letter of two or more bytes.
            while (cut < item.size() && cut > 0 && (static_cast<unsigned char>(item[cut]) & 0xC0) == 0x80) --cut;
            std::string named(item.substr(0, cut));
            if (cut < item.size()) named += "...";
            return {{}, TListProblem::BadMoment, named};
        }
        read.moments.push_back(*moment);
        if (comma == std::string_view::npos) return read;
        // After a trailing comma this equals list.size(), where substr still gives an empty item,
        // so that one is parsed too.
        at = comma + 1;
    }
}

std::string MomentListText(const std::vector<views::TMoment>& moments) {
    std::string text;
    for (const views::TMoment& m : moments) text += (text.empty() ? "" : ",") + moment::MomentText(m);
    return text;
}

}  // namespace additions::worksheet
