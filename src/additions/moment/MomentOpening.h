#pragma once
// The windows opened at a moment: the slider at the link's speed, its views and "Numbers"
// shown, and for a frame, "Triangle" drawn and the movies played without waiting for the
// timer up to that frame's wait, which pauses. Resume then plays on at the slider's pace,
// as if the run had got there by itself: every later wait shows the same picture.
#include <functional>
#include <optional>

#include "MomentLink.h"
#include "program/MovieFrame.h"

class TControl_Panel;

namespace additions::moment {

// How the windows' additions show what a link asks for.
struct TShowing {
    std::function<void(views::TViewSet)> views;
    std::function<void()> numbers;
    // Takes the link's map, and plays it from the program's loop, as Play does.
    std::function<void(const yourmap::TNamedMap&, yourmap::TPath)> map;
    std::function<void()> playMap;
    // Takes the link's maps in a row, where the windows hold rows: in place of map.
    std::function<void(const yourmap::TChain&)> chain = nullptr;
};

class TMomentOpening {
public:
    explicit TMomentOpening(TControl_Panel& panel) : panel_(panel) {}
    TMomentOpening(const TMomentOpening&) = delete;
    TMomentOpening& operator=(const TMomentOpening&) = delete;

    // From inside the program's loop, as a click would: with a frame, it returns when that
    // run of "Movies" ends, and the frames go on to whoever the panel told before.
    void Open(const TMomentLink& link, const TShowing& showing);

private:
    TControl_Panel& panel_;
    std::optional<views::TMoment> pauseAt_;
};

// The moment the windows show now, for a link to it: the frame drawn last while a run
// plays, the slider's position, the views and whether "Numbers" shows.
TMomentLink ShownMoment(const TControl_Panel& panel, const std::optional<TMovieFrame>& lastFrame, views::TViewSet shown,
                        bool numbersShown);

}  // namespace additions::moment
