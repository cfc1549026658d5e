#include "MomentLink.h"

#include <charconv>

#include "numbers/NumbersTable.h"
#include "yourmap/MapField.h"

namespace additions::moment {

std::optional<int> ParseSpeed(std::string_view text, int lowest, int highest) {
    int speed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), speed);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || speed < lowest || speed > highest)
        return std::nullopt;
    return speed;
}

std::string MomentText(const views::TMoment& at) {
    const std::string map = at.movie == TMovie::Map && at.map > 1 ? std::to_string(at.map) + ":" : "";
    return std::string(numbers::MovieKey(at.movie)) + ":" + map + std::to_string(at.frame);
}

std::string LinkFragment(const TMomentLink& link) {
    std::string fragment;
    const auto field = [&fragment](const char* name, const std::string& value) {
        fragment += (fragment.empty() ? "" : "&") + std::string(name) + "=" + value;
    };
    if (link.map) field("map", yourmap::MapField(*link.map));
    if (link.map && link.path != yourmap::TPath::Straight) field("path", yourmap::PathWord(link.path));
    if (link.at) field("at", MomentText(*link.at));
    if (!link.show.Empty()) field("show", views::ViewWords(link.show));
    field("speed", std::to_string(link.speed));
    if (link.numbers) field("numbers", "1");
    return fragment;
}

}  // namespace additions::moment
