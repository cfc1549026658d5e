// A worksheet's list of moments as a teacher types it, or as a link hands it over. Reading
// never crashes; a list it takes holds 1 to 12 moments, each within its movie's frames, and
// reads back through its own text to the same moments; one it refuses holds none, and names
// an item no longer than a message line takes.
#include <cstdlib>
#include <string>
#include <string_view>

#include "worksheet/MomentList.h"

namespace {

using namespace additions;

void Check(bool holds) {
    if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view list(reinterpret_cast<const char*>(data), size);
    const worksheet::TMomentListRead read = worksheet::ParseMomentList(list);
    if (read.problem != worksheet::TListProblem::None) {
        Check(read.moments.empty());
        Check(read.item.size() <= 24 + 3);
        return 0;
    }
    Check(!read.moments.empty() && static_cast<int>(read.moments.size()) <= worksheet::kMostMoments);
    for (const views::TMoment& m : read.moments)
        Check(m.frame >= 1 && m.frame <= kFramesOfMovie[static_cast<int>(m.movie)]);
    const worksheet::TMomentListRead again = worksheet::ParseMomentList(worksheet::MomentListText(read.moments));
    Check(again.problem == worksheet::TListProblem::None && again.moments == read.moments);
    return 0;
}
