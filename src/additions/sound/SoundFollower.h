#pragma once
// "Sound": the followed corner of every frame heard as its tone, for the students who cannot
// see the picture. Off at the start. While on, each frame drawn gives its slot, the frame's
// time at the slider's pace, and a movie's last frame the falling pair after it; a pause
// gives the fade to silence, and so does a step once its frame's tone has played. The
// samples go to whoever plays them (the desktop's sound device, the page's Web Audio, a WAV).
#include <functional>

#include "fanout/FanOut.h"
#include "Corner.h"
#include "SoundTrace.h"

class TDraw2D;
class TMoviePause;

namespace additions::sound {

class TSoundFollower : public fanout::TFollower {
public:
    using TPauseSource = std::function<const TMoviePause*()>;
    using TPace = std::function<int()>;
    // The pause and the pace are asked for at each frame; the pace in milliseconds a frame.
    TSoundFollower(const TDraw2D& drawing, TPauseSource pause, TPace pace);

    // Told each slot's samples, and the fade, as they are made.
    std::function<void(const TSamples&)> OnSamples;
    // Told when "Sound" is turned on or off, or follows another corner.
    std::function<void()> OnChange;

    bool On() const { return on_; }
    void SetOn(bool on);
    void Toggle() { SetOn(!on_); }
    TCorner Corner() const { return corner_; }
    // Whether the samples told so far end on a tone, not faded to silence.
    bool Sounding() const { return trace_.Sounding(); }
    void Follow(TCorner corner);

    void FrameDrawn(const TMovieFrame& frame) override;
    void PauseChanged() override;

private:
    void Send(const TSamples& samples);
    TCornerHeard Heard(const TMovieFrame& frame) const;

    const TDraw2D& drawing_;
    TPauseSource pause_;
    TPace pace_;
    TSoundTrace trace_;
    TCorner corner_ = TCorner::A;
    bool on_ = false;
};

}  // namespace additions::sound
