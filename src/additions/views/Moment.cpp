#include "Moment.h"

#include <charconv>
#include <vector>

#include "i18n/Catalogue.h"
#include "numbers/NumbersTable.h"
#include "yourmap/MapRun.h"

namespace additions::views {

namespace {

// Digits alone, from lowest to highest.
std::optional<int> WholeNumber(std::string_view number, int lowest, int highest) {
    int value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    const bool whole = error == std::errc() && end == number.data() + number.size() && !number.empty() &&
                       number.front() != '+' && number.front() != '-';
    if (!whole || value < lowest || value > highest) return std::nullopt;
    return value;
}

}  // namespace

bool TMoment::Is(const TMovieFrame& f) const {
    const int mapOfFrame = f.mapRun ? f.mapRun->index + 1 : 1;
    return f.movie == movie && f.frame == frame && (movie != TMovie::Map || mapOfFrame == map);
}

std::optional<TMoment> ParseMoment(std::string_view text, int maps) {
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    const std::string_view name = text.substr(0, colon);
    std::string_view number = text.substr(colon + 1);
    for (TMovie movie : {TMovie::Rotation, TMovie::Flip, TMovie::Scaling, TMovie::Map}) {
        if (name != numbers::MovieKey(movie)) continue;
        std::optional<int> map = 1;
        if (const std::size_t second = number.find(':'); movie == TMovie::Map && second != std::string_view::npos) {
            map = WholeNumber(number.substr(0, second), 1, maps);
            number = number.substr(second + 1);
        }
        const std::optional<int> frame = WholeNumber(number, 1, kFramesOfMovie[static_cast<int>(movie)]);
        if (!map || !frame) return std::nullopt;
        return TMoment{movie, *frame, *map};
    }
    return std::nullopt;
}

std::string MomentForm() {
    std::vector<std::string> ranges;
    for (TMovie movie : {TMovie::Rotation, TMovie::Flip, TMovie::Scaling, TMovie::Map})
        //: A movie's frames as --at takes them: %1 the movie as the option names it (rotation,
        //: flip, scaling, map), which stays in English, and %2 its last frame: "rotation:1 to 100"
        ranges.push_back(i18n::Filled(
            i18n::Tr("CommandLine", "%1:1 to %2"),
            {std::string(numbers::MovieKey(movie)), std::to_string(kFramesOfMovie[static_cast<int>(movie)])}));
    //: What --at takes, in its help and its error: MOVIE:FRAME stays as the help writes it;
    //: %1 to %4 are the movies' frames, "rotation:1 to 100", "flip:1 to 41" and so on
    return i18n::Filled(i18n::Tr("CommandLine", "MOVIE:FRAME with %1, %2, %3 or %4"),
                        {ranges[0], ranges[1], ranges[2], ranges[3]});
}

}  // namespace additions::views
