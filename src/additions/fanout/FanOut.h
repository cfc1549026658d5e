#pragma once
// What the movies reach beyond the picture, written once for both apps. Each frame goes to
// the views' layer first, so that the picture is whole before anyone reports it, then to
// "Numbers" and to what a screen reader hears. Each change of the pause goes first to what
// shows it (the drawing window's caption and the menu's entries), then to the narrator,
// which reads the caption. A wait's end goes to whoever reads the picture, where one asks.
#include <functional>

#include "program/MovieFrame.h"

class TControl_Panel;

namespace picture {
class TBitmap;
}

namespace additions::fanout {

// One addition's part in following the movies; what it does not follow it leaves alone.
class TFollower {
public:
    virtual ~TFollower() = default;
    virtual void FrameDrawn(const TMovieFrame&) {}
    virtual void PauseChanged() {}
};

// The additions that follow the movies, each in its place in the order above.
struct TFollowers {
    TFollower& views;
    TFollower& numbers;
    TFollower& narrator;
    TFollower& pauseShown;
    // A reader of the picture at every wait's end (the page's tests); none: nobody asks.
    std::function<void(const picture::TBitmap&)> waitEnded = {};
    // What is heard of the frames ("Sound"), after what is said; none: nothing is heard.
    TFollower* sound = nullptr;
};

// The panel's frames, pause changes and waits' ends handed to the followers, until Unfollow.
void Follow(TControl_Panel& panel, const TFollowers& followers);
void Unfollow(TControl_Panel& panel);

}  // namespace additions::fanout
