/*
 * Finds texts by binary search in the table of the language in use, and fills their numbered
 * places.
 */
#include "Catalogue.h"

#include <algorithm>
#include <cstring>

namespace additions::i18n {

namespace {

bool Before(const TEntry& a, const TEntry& b) {
    const int c = std::strcmp(a.context, b.context);
    return c != 0 ? c < 0 : std::strcmp(a.source, b.source) < 0;
}

}  // namespace

const char* Tr(const char* context, const char* source) {
    const std::span<const TEntry> entries = EntriesOf(InUse());
    const TEntry wanted{context, source, nullptr};
    const auto found = std::lower_bound(entries.begin(), entries.end(), wanted, Before);
    // The search stops at the first entry not before the wanted one; if the wanted one is before
    // it, the text is not in the table.
    if (found == entries.end() || Before(wanted, *found)) return source;
    return found->translation;
}

std::string Filled(const char* text, std::initializer_list<std::string> values) {
    std::string out;
    for (const char* p = text; *p; ++p) {
        // A place with no value stays as written: "%3" with two values gives index 2 and is
        // copied.
        const std::size_t index =
            p[0] == '%' && p[1] >= '1' && p[1] <= '9' ? static_cast<std::size_t>(p[1] - '1') : values.size();
        if (index < values.size()) {
            out += values.begin()[index];
            ++p;
        } else {
            out += *p;
        }
    }
    return out;
}

}  // namespace additions::i18n
