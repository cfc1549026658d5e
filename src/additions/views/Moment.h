#pragma once
// A moment of a run: a movie and one of its frames, written as the command line takes it,
// "flip:21".
#include <optional>
#include <string>
#include <string_view>

#include "program/MovieFrame.h"

namespace additions::views {

struct TMoment {
    TMovie movie = TMovie::Rotation;
    int frame = 1;  // from 1 to the movie's frames
    friend bool operator==(const TMoment&, const TMoment&) = default;
    bool Is(const TMovieFrame& f) const { return f.movie == movie && f.frame == frame; }
};

// None for text that is not MOVIE:FRAME with a frame the movie has.
std::optional<TMoment> ParseMoment(std::string_view text);
// What ParseMoment takes, for a message, in the language in use: "MOVIE:FRAME with
// rotation:1 to 100, flip:1 to 41, ...".
std::string MomentForm();

}  // namespace additions::views
