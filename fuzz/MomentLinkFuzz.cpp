// A moment's link as a pupil's browser hands it over: each field's value read by the reader
// the page and the command line share. None may crash; whatever one accepts must keep to its
// range and read back, through the link written from it, to the same moment.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>
#include <string>

#include "moment/MomentLink.h"
#include "yourmap/Chain.h"
#include "yourmap/MapField.h"

namespace {

using namespace additions;

void Check(bool holds) {
    if (!holds) std::abort();
}

constexpr int kMaps = static_cast<int>(yourmap::kLongestChain);

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider provider(data, size);
    const std::string at = provider.ConsumeRandomLengthString(40);
    const std::string show = provider.ConsumeRandomLengthString(60);
    const std::string speed = provider.ConsumeRandomLengthString(20);
    const std::string map = provider.ConsumeRandomLengthString(200);
    const std::string path = provider.ConsumeRemainingBytesAsString();

    moment::TMomentLink link;
    // As the command line reads it, with a chain of the most maps; the page's reading, of one
    // map, is the same for every text without a map's number.
    if (const auto moment = views::ParseMoment(at, kMaps)) {
        Check(moment->frame >= 1 && moment->frame <= kFramesOfMovie[static_cast<int>(moment->movie)]);
        Check(moment->map >= 1 && moment->map <= kMaps && (moment->movie == TMovie::Map || moment->map == 1));
        if (moment->map == 1) Check(views::ParseMoment(at) == moment);
        link.at = moment;
    }
    if (const auto views = views::ParseViews(show)) link.show = *views;
    if (const auto position = moment::ParseSpeed(speed, 1, 10)) {
        Check(*position >= 1 && *position <= 10);
        link.speed = *position;
    }
    // The maps in a row, then their paths, as the page reads them.
    moment::ReadMaps(map, link);
    moment::ReadPaths(path, link);
    Check(moment::ChainOf(link).size() <= yourmap::kLongestChain);

    // The link written from what was read reads back to the same moment.
    const std::string fragment = moment::LinkFragment(link);
    moment::TMomentLink again;
    std::size_t start = 0;
    while (start <= fragment.size()) {
        const std::size_t end = std::min(fragment.find('&', start), fragment.size());
        const std::string field = fragment.substr(start, end - start);
        const std::size_t equals = field.find('=');
        Check(equals != std::string::npos);
        const std::string name = field.substr(0, equals), value = field.substr(equals + 1);
        if (name == "at") again.at = views::ParseMoment(value, kMaps);
        else if (name == "show") again.show = views::ParseViews(value).value();
        else if (name == "speed") again.speed = moment::ParseSpeed(value, 1, 10).value();
        else if (name == "numbers") again.numbers = value == "1";
        else if (name == "path") Check(moment::ReadPaths(value, again));
        else if (name == "map") Check(moment::ReadMaps(value, again));
        else std::abort();
        start = end + 1;
    }
    Check(again.at == link.at && again.show == link.show && again.speed == link.speed);
    Check(again.map.has_value() == link.map.has_value());
    const yourmap::TChain before = moment::ChainOf(link), after = moment::ChainOf(again);
    Check(before.size() == after.size());
    for (std::size_t i = 0; i < before.size(); ++i)
        Check(before[i].map.map == after[i].map.map && before[i].path == after[i].path);
    return 0;
}
