#pragma once
// The drawing window's picture in words, for a screen reader: short sentences made from the
// program's live values, numbers rounded to two decimals for speech.
#include <array>
#include <optional>
#include <string>

#include "program/Geometry.h"
#include "program/Graph2d_2005.h"
#include "program/MovieFrame.h"
#include "views/Views.h"

namespace additions::access {

struct TPictureState {
    enum class TShows { Nothing, Scene, Frame, AfterRun };
    TShows shows = TShows::Nothing;
    TAxisTicks across{}, up{};           // the axes' ticks, with the scene
    std::array<THomPoint, 3> corners{};  // the triangle the picture shows last
    std::optional<TMovieFrame> frame;    // with a frame
    bool paused = false;
    views::TViewSet views;  // the views shown over the picture
};

std::string DescribePicture(const TPictureState& state);
// A number as it is spoken: at most two decimals, no trailing zeros, a real minus sign.
std::string Spoken(double value);
// How a frame's matrix changes areas, from its determinant: "area × 0.25", and ", turned
// over" once it reverses the orientation.
std::string AreaSpoken(double determinant);

}  // namespace additions::access
