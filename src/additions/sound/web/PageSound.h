#pragma once
// "Sound" on the page: the key S in either window and the picture's menu turn it on and off
// and choose the corner it follows; each slot's samples go to the page, which plays them
// through Web Audio, and the menu is told what is on.
#include "sound/SoundFollower.h"

class TDraw2D;
class TControl_Panel;

namespace additions::sound {

class TPageSound {
public:
    TPageSound(TDraw2D& drawingWindow, TControl_Panel& controlPanel);
    TPageSound(const TPageSound&) = delete;
    TPageSound& operator=(const TPageSound&) = delete;

    TSoundFollower& Follower() { return follower_; }

private:
    TSoundFollower follower_;
};

}  // namespace additions::sound
