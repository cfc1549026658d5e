// A worksheet's list of moments as a teacher types it, or as a teacher's link hands it over
// with the sheet's other fields. Reading never crashes; a list it takes holds 1 to 12
// moments, each within its movie's frames, and reads back through its own text, and the
// sheet through the link written from it, to the same moments and choices; one it refuses
// holds none, and names an item no longer than a message line takes.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>
#include <string>

#include "moment/MomentLink.h"
#include "worksheet/MomentList.h"

namespace {

using namespace additions;

void Check(bool holds) {
    if (!holds) std::abort();
}

// The link's fields read back as the page splits them, each by the program's own reader.
moment::TSheetLink ReadBack(const std::string& fragment) {
    moment::TSheetLink again;
    std::size_t start = 0;
    while (start <= fragment.size()) {
        const std::size_t end = std::min(fragment.find('&', start), fragment.size());
        const std::string field = fragment.substr(start, end - start);
        const std::size_t equals = field.find('=');
        Check(equals != std::string::npos);
        const std::string name = field.substr(0, equals), value = field.substr(equals + 1);
        if (name == "sheet") again.moments = worksheet::ParseMomentList(value).moments;
        else if (name == "show") again.show = views::ParseViews(value).value();
        else if (name == "answers") again.answers = value == "1";
        else if (name == "scale") again.trueScale = value == "1";
        else std::abort();
        start = end + 1;
    }
    return again;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider provider(data, size);
    const std::string show = provider.ConsumeRandomLengthString(60);
    const bool answers = provider.ConsumeBool(), trueScale = provider.ConsumeBool();
    const std::string list = provider.ConsumeRemainingBytesAsString();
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

    moment::TSheetLink sheet{
        read.moments, views::ParseViews(show).value_or(views::TViewSet()), answers, trueScale, {}, {}};
    const moment::TSheetLink back = ReadBack(moment::SheetFragment(sheet));
    Check(back.moments == sheet.moments && back.show == sheet.show && back.answers == answers &&
          back.trueScale == trueScale);
    return 0;
}
