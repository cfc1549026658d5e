#include "PictureDescription.h"

#include <cmath>
#include <cstdio>
#include <numbers>
#include <vector>

#include "EigenLinesSpoken.h"
#include "i18n/Catalogue.h"
#include "numbers/NumberText.h"
#include "numbers/NumbersTable.h"
#include "yourmap/FrameLines.h"

namespace additions::access {

namespace {

using i18n::Filled;
using i18n::Tr;

std::string Corners(const std::array<THomPoint, 3>& c) {
    //: The triangle's corners A, B and C with their coordinates, as %1 (x) and %2 (y) of A, and
    //: so on. The corners keep their letters.
    return Filled(Tr("Description", "Triangle A (%1, %2), B (%3, %4), C (%5, %6)."),
                  {Spoken(c[0].X), Spoken(c[0].Y), Spoken(c[1].X), Spoken(c[1].Y), Spoken(c[2].X), Spoken(c[2].Y)});
}

std::string Axes(const TAxisTicks& across, const TAxisTicks& up) {
    const std::string a = Spoken(across.First), b = Spoken(across.Last), c = Spoken(up.First), d = Spoken(up.Last);
    //: The axes' labelled range across (%1 to %2) and up (%3 to %4); the labels count in
    //: units of 10 to the power %5.
    if (across.Exponent == up.Exponent)
        return Filled(
            Tr("Description", "Axes from %1 to %2 across and from %3 to %4 up, in units of 10 to the power %5."),
            {a, b, c, d, Spoken(across.Exponent)});
    //: The same with a power of ten across (%5) and another up (%6).
    return Filled(
        Tr("Description",
           "Axes from %1 to %2 across and from %3 to %4 up, in units of 10 to the power %5 across and %6 up."),
        {a, b, c, d, Spoken(across.Exponent), Spoken(up.Exponent)});
}

std::string Parameter(const TMovieFrame& f) {
    switch (f.movie) {
    case TMovie::Rotation:
        //: The rotation's angle, in degrees.
        return Filled(Tr("Description", "angle %1 degrees"), {Spoken(f.parameter * (180.0 / std::numbers::pi))});
    case TMovie::Flip:
        //: The flip stretches x by this factor, from 1 through 0 to -1.
        return Filled(Tr("Description", "x stretch %1"), {Spoken(f.parameter)});
    case TMovie::Scaling:
        //: The scaling's factor.
        return Filled(Tr("Description", "factor %1"), {Spoken(f.parameter)});
    case TMovie::Map:
        //: The class's own map: how far the movie has come from the identity to the map, from 0 to 1.
        return Filled(Tr("Description", "t %1"), {Spoken(f.parameter)});
    }
    return {};
}

std::string FrameSentence(const TMovieFrame& f) {
    //: %1 the movie (Rotation, Flip, Scaling), %2 the frame, %3 the movie's frames, %4 its angle,
    //: stretch or factor, %5 how it changes areas.
    return Filled(Tr("Description", "%1, frame %2 of %3, %4, %5."),
                  {Tr("Description", numbers::MovieName(f.movie)), std::to_string(f.frame), std::to_string(f.Frames()),
                   Parameter(f), AreaSpoken(numbers::Determinant(f))});
}

// The class's map's exact name, after its frame's sentence, or nothing for the other movies.
std::string MapNamed(const TMovieFrame& f) { return f.mapName ? " " + *f.mapName + "." : std::string(); }

// The views' sentence, after a space, or nothing: "Shown: unit square and corner names."
std::string Views(views::TViewSet shown) {
    std::vector<std::string> names;
    for (const views::TViewName& n : views::kViewNames)
        if (shown.Has(n.view)) names.emplace_back(Tr("Views", n.spoken));
    if (names.empty()) return {};
    std::string list = names.back();
    //: Two views named in a list: "unit square and corner names".
    if (names.size() >= 2) list = Filled(Tr("Description", "%1 and %2"), {names[names.size() - 2], list});
    for (std::size_t i = names.size() - 2; names.size() > 2 && i-- > 0;)
        //: More views before the last two: "unit vectors, unit square and corner names".
        list = Filled(Tr("Description", "%1, %2"), {names[i], list});
    //: The views shown over the picture, as a list.
    return " " + Filled(Tr("Description", "Shown: %1."), {list});
}

// With the eigen lines shown, what they show, after a space: the identity's before the
// first frame.
std::string EigenLines(const TPictureState& s) {
    if (!s.views.Has(views::TView::Eigen)) return {};
    if (s.frame) return " " + EigenLinesSpoken(yourmap::FrameEigenLines(*s.frame));
    if (s.shows == TPictureState::TShows::Scene)
        return " " + EigenLinesSpoken(yourmap::EigenLinesOf(yourmap::IdentityMap()));
    return {};
}

}  // namespace

std::string Spoken(double value) { return i18n::WithDecimalSign(numbers::TwoDecimals(value)); }

std::string AreaSpoken(double determinant) {
    const std::string factor = Spoken(std::abs(determinant));
    //: How a frame changes areas, multiplying them by %1, and from the flip's frame 21 on
    //: turning the triangle over (its orientation reversed).
    if (determinant < 0) return Filled(Tr("Description", "area \u00D7 %1, turned over"), {factor});
    return Filled(Tr("Description", "area \u00D7 %1"), {factor});
}

std::string DescribePicture(const TPictureState& s) {
    using TShows = TPictureState::TShows;
    switch (s.shows) {
    case TShows::Nothing: return Tr("Description", "Nothing is drawn yet.");
    case TShows::Scene: return Axes(s.across, s.up) + " " + Corners(s.corners) + Views(s.views) + EigenLines(s);
    case TShows::Frame:
        return FrameSentence(*s.frame) + MapNamed(*s.frame) + " " + Corners(s.frame->shown) + Views(s.views) +
               EigenLines(s) + (s.paused ? std::string(" ") + Tr("Description", "Paused.") : "");
    case TShows::AfterRun:
        //: %1 is the triangle's corners as the run has left them.
        return Filled(Tr("Description", "The movies have ended. %1"), {Corners(s.corners)}) + Views(s.views) +
               EigenLines(s);
    }
    return {};
}

}  // namespace additions::access
