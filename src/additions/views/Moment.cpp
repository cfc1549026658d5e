#include "Moment.h"

#include <charconv>

#include "numbers/NumbersTable.h"

namespace additions::views {

std::optional<TMoment> ParseMoment(std::string_view text) {
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    const std::string_view name = text.substr(0, colon), number = text.substr(colon + 1);
    for (TMovie movie : {TMovie::Rotation, TMovie::Flip, TMovie::Scaling, TMovie::Map}) {
        if (name != numbers::MovieKey(movie)) continue;
        int frame = 0;
        const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), frame);
        const bool whole = error == std::errc() && end == number.data() + number.size() && !number.empty() &&
                           number.front() != '+' && number.front() != '-';
        if (!whole || frame < 1 || frame > kFramesOfMovie[static_cast<int>(movie)]) return std::nullopt;
        return TMoment{movie, frame};
    }
    return std::nullopt;
}

std::string MomentForm() {
    std::string text = "MOVIE:FRAME with ";
    for (TMovie movie : {TMovie::Rotation, TMovie::Flip, TMovie::Scaling, TMovie::Map}) {
        if (movie != TMovie::Rotation) text += movie == TMovie::Map ? " or " : ", ";
        text +=
            std::string(numbers::MovieKey(movie)) + ":1 to " + std::to_string(kFramesOfMovie[static_cast<int>(movie)]);
    }
    return text;
}

}  // namespace additions::views
