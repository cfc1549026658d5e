/*
 * Sets the panel's three callbacks to pass each event on to the followers, one after another in
 * the order of the calls, and clears them again.
 */
#include "FanOut.h"

#include "program/ControlPanel.h"

namespace additions::fanout {

void Follow(TControl_Panel& panel, const TFollowers& followers) {
    // The captures bind to the followers themselves, not to the struct, which may be gone after
    // this call; the followers must live until Unfollow.
    panel.OnFrame = [&views = followers.views, &numbers = followers.numbers, &narrator = followers.narrator,
                     sound = followers.sound](const TMovieFrame& frame) {
        views.FrameDrawn(frame);
        numbers.FrameDrawn(frame);
        narrator.FrameDrawn(frame);
        if (sound) sound->FrameDrawn(frame);
    };
    panel.Pause.OnChange = [&shown = followers.pauseShown, &narrator = followers.narrator, sound = followers.sound] {
        shown.PauseChanged();
        narrator.PauseChanged();
        if (sound) sound->PauseChanged();
    };
    panel.OnWaitEnded = followers.waitEnded;
}

void Unfollow(TControl_Panel& panel) {
    panel.OnFrame = nullptr;
    panel.Pause.OnChange = nullptr;
    panel.OnWaitEnded = nullptr;
}

}  // namespace additions::fanout
