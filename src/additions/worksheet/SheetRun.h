#pragma once
// The moments of a worksheet taken from a headless run of the program's windows: at each
// wait, a moment of the list that the run has reached, with the frame, the triangle the
// frame's map took and the picture as the wait showed it, views and all. The desktop's
// --worksheet and the page's print view take them alike.
#include <array>
#include <optional>
#include <vector>

#include "picture/Bitmap.h"
#include "program/Geometry.h"
#include "program/MovieFrame.h"
#include "views/Moment.h"

namespace additions::exporting {
class THeadlessRun;
}  // namespace additions::exporting

namespace additions::worksheet {

struct TTakenMoment {
    TMovieFrame frame;
    std::array<THomPoint, 3> base;
    picture::TBitmap picture;
    double unitX, unitY;  // pixels a unit across and up
};

using TTakenMoments = std::vector<std::optional<TTakenMoment>>;

// Whether the list holds a moment of the class's map, or one of the movies.
bool AnyOf(const std::vector<views::TMoment>& moments, bool ofTheMap);

// Plays the run from "Triangle" and takes each moment of the list it reaches that is not
// taken yet; taken has one place for each moment.
void TakeMoments(exporting::THeadlessRun& run, const std::vector<views::TMoment>& moments, TTakenMoments& taken);

}  // namespace additions::worksheet
