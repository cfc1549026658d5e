/*
 * Writes moments and worksheets as link fragments, and reads the speed, map and path fields back.
 * A link keeps its first map and path apart from the later ones; ChainOf joins them into one row
 * and SetChain splits the row again, so the other functions can treat all maps alike. The readers
 * build their result aside and store it only when the whole text has been understood.
 */
#include "MomentLink.h"

#include <charconv>
#include <vector>

#include "numbers/NumbersTable.h"
#include "yourmap/MapField.h"

namespace additions::moment {

std::optional<int> ParseSpeed(std::string_view text, int lowest, int highest) {
    int speed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), speed);
    // from_chars stops at the first character that does not fit, so the end is compared too: "12x"
    // is refused, not read as 12. A number too large for an int comes back as an error.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || speed < lowest || speed > highest)
        return std::nullopt;
    return speed;
}

std::string MomentText(const views::TMoment& at) {
    // The first map's number is left out: frame 30 gives "map:30" on map 1 and "map:2:30" on map
    // 2.
    const std::string map = at.movie == TMovie::Map && at.map > 1 ? std::to_string(at.map) + ":" : "";
    return std::string(numbers::MovieKey(at.movie)) + ":" + map + std::to_string(at.frame);
}

namespace {

// Empty parts are kept, so "a;" gives "a" and "", and empty text gives one empty part. Callers can
// therefore count on at least one part.
std::vector<std::string_view> Split(std::string_view text) {
    std::vector<std::string_view> parts;
    for (std::size_t at = 0;;) {
        const std::size_t semicolon = text.find(';', at);
        parts.push_back(text.substr(at, semicolon == std::string_view::npos ? semicolon : semicolon - at));
        if (semicolon == std::string_view::npos) return parts;
        at = semicolon + 1;
    }
}

// The paths' field: none while every map goes straight, one word while all go alike, else
// a word for each map.
std::string PathsField(const yourmap::TChain& chain) {
    bool alike = true, straight = true;
    for (const yourmap::TChainLink& link : chain) {
        alike = alike && link.path == chain.front().path;
        straight = straight && link.path == yourmap::TPath::Straight;
    }
    // An empty chain also ends here, before front() is used below.
    if (straight) return {};
    if (alike) return yourmap::PathWord(chain.front().path);
    std::string words;
    for (const yourmap::TChainLink& link : chain) words += (words.empty() ? "" : ";") + yourmap::PathWord(link.path);
    return words;
}

}  // namespace

// Without a map the chain is empty, even if the link has a path.
yourmap::TChain ChainOf(const TMomentLink& link) {
    if (!link.map) return {};
    yourmap::TChain chain{{*link.map, link.path}};
    chain.insert(chain.end(), link.later.begin(), link.later.end());
    return chain;
}

void SetChain(TMomentLink& link, const yourmap::TChain& chain) {
    link.map.reset();
    link.later.clear();
    // The path stays as it was when there are no maps.
    if (chain.empty()) return;
    link.map = chain.front().map;
    link.path = chain.front().path;
    link.later.assign(chain.begin() + 1, chain.end());
}

bool ReadMaps(std::string_view text, TMomentLink& link) {
    const std::vector<std::string_view> parts = Split(text);
    if (parts.size() > yourmap::kLongestChain) return false;
    yourmap::TChain chain;
    for (std::string_view part : parts) {
        const std::optional<yourmap::TNamedMap> map = yourmap::ReadMapField(part).map;
        if (!map) return false;
        // Each map starts out straight, so reading maps after paths would lose the paths.
        chain.push_back({*map, yourmap::TPath::Straight});
    }
    SetChain(link, chain);
    return true;
}

bool ReadPaths(std::string_view text, TMomentLink& link) {
    yourmap::TChain chain = ChainOf(link);
    const std::vector<std::string_view> parts = Split(text);
    // One word fits any number of maps, even none; otherwise the counts must match.
    if (parts.size() != 1 && parts.size() != chain.size()) return false;
    std::vector<yourmap::TPath> paths;
    for (std::string_view part : parts) {
        const std::optional<yourmap::TPath> path = yourmap::ParsePath(part);
        if (!path) return false;
        paths.push_back(*path);
    }
    if (chain.empty()) {
        link.path = paths.front();
        return true;
    }
    // With three maps, "turning" gives index 0 to each, while "straight;turning;straight" gives
    // each map its own word.
    for (std::size_t i = 0; i < chain.size(); ++i) chain[i].path = paths[parts.size() == 1 ? 0 : i];
    SetChain(link, chain);
    return true;
}

std::string LinkFragment(const TMomentLink& link) {
    std::string fragment;
    const auto field = [&fragment](const char* name, const std::string& value) {
        fragment += (fragment.empty() ? "" : "&") + std::string(name) + "=" + value;
    };
    const yourmap::TChain chain = ChainOf(link);
    std::string maps;
    for (const yourmap::TChainLink& each : chain) maps += (maps.empty() ? "" : ";") + yourmap::MapField(each.map);
    if (link.map) field("map", maps);
    if (const std::string paths = PathsField(chain); !paths.empty()) field("path", paths);
    if (link.at) field("at", MomentText(*link.at));
    if (!link.show.Empty()) field("show", views::ViewWords(link.show));
    // The speed is written even at its default, so the fragment is never empty.
    field("speed", std::to_string(link.speed));
    if (link.numbers) field("numbers", "1");
    return fragment;
}

std::string SheetFragment(const TSheetLink& sheet) {
    std::string moments;
    bool ofTheMap = false;
    for (const views::TMoment& m : sheet.moments) {
        moments += (moments.empty() ? "" : ",") + MomentText(m);
        // One moment of the map is enough to bring the map and its path into the fragment; without
        // any, both are left out below.
        ofTheMap = ofTheMap || m.movie == TMovie::Map;
    }
    std::string fragment = "sheet=" + moments;
    const auto field = [&fragment](const char* name, const std::string& value) {
        fragment += "&" + std::string(name) + "=" + value;
    };
    if (!sheet.show.Empty()) field("show", views::ViewWords(sheet.show));
    if (sheet.answers) field("answers", "1");
    if (sheet.trueScale) field("scale", "1");
    if (ofTheMap && sheet.map) field("map", yourmap::MapField(*sheet.map));
    if (ofTheMap && sheet.map && sheet.path != yourmap::TPath::Straight) field("path", yourmap::PathWord(sheet.path));
    return fragment;
}

}  // namespace additions::moment
