#pragma once
// A moment of a run: a movie and one of its frames, written as the command line takes it,
// "flip:21"; in a chain of the class's maps, also which map: "map:2:30" is frame 30 of the
// second map, "map:30" of the first.
#include <optional>
#include <string>
#include <string_view>

#include "program/MovieFrame.h"

namespace additions::views {

struct TMoment {
    TMovie movie = TMovie::Rotation;
    int frame = 1;  // from 1 to the movie's frames
    int map = 1;    // the class's maps: from 1, the first, to the chain's length
    friend bool operator==(const TMoment&, const TMoment&) = default;
    bool Is(const TMovieFrame& f) const;
};

// None for text that is not MOVIE:FRAME with a frame the movie has, or map:MAP:FRAME with a
// map from 1 to maps.
std::optional<TMoment> ParseMoment(std::string_view text, int maps = 1);
// What ParseMoment takes, for a message, in the language in use: "MOVIE:FRAME with
// rotation:1 to 100, flip:1 to 41, ...".
std::string MomentForm();

}  // namespace additions::views
