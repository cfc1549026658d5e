/*
 * Records a run by hooking its own TSoundFollower to the control panel's frame and pause
 * callbacks, appending each batch to samples_.
 */
#include "SoundRecording.h"

#include "program/ControlPanel.h"
#include "program/Graph2d_2005.h"

namespace additions::sound {

TSoundRecording::TSoundRecording(int frameTimeMs, TCorner corner)
    : follower_(
          *Draw2D, [] { return &Control_Panel->Pause; }, [frameTimeMs] { return frameTimeMs; }) {
    follower_.OnSamples = [this](const TSamples& more) { samples_.insert(samples_.end(), more.begin(), more.end()); };
    follower_.Follow(corner);
    follower_.SetOn(true);
    Control_Panel->OnFrame = [this](const TMovieFrame& frame) { follower_.FrameDrawn(frame); };
    Control_Panel->Pause.OnChange = [this] { follower_.PauseChanged(); };
}

TSoundRecording::~TSoundRecording() {
    // Both callbacks capture this, so they are cleared before it goes; with the panel already gone
    // there is nothing to clear.
    if (!Control_Panel) return;
    Control_Panel->OnFrame = nullptr;
    Control_Panel->Pause.OnChange = nullptr;
}

}  // namespace additions::sound
