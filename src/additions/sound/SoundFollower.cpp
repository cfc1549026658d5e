/*
 * Passes frames and pause changes to a TSoundTrace and hands on the samples it makes. Each event
 * gathers its samples into one batch, so a tone, an ending and a fade reach OnSamples together and
 * in order.
 */
#include "SoundFollower.h"

#include "program/Graph2d_2005.h"
#include "program/MoviePause.h"

#include <forms/Image.h>

namespace additions::sound {

TSoundFollower::TSoundFollower(const TDraw2D& drawing, TPauseSource pause, TPace pace)
    : drawing_(drawing), pause_(std::move(pause)), pace_(std::move(pace)) {}

void TSoundFollower::SetOn(bool on) {
    if (on == on_) return;
    on_ = on;
    TSamples fade;
    if (!on) trace_.Fade(fade);
    trace_.Forget();
    // When turning on, the batch is empty and Send drops it.
    Send(fade);
    if (OnChange) OnChange();
}

void TSoundFollower::Follow(TCorner corner) {
    corner_ = corner;
    // Otherwise the new corner would be compared with the old one's place, and could tick for an
    // axis it never crossed.
    trace_.Forget();
    if (OnChange) OnChange();
}

TCornerHeard TSoundFollower::Heard(const TMovieFrame& frame) const {
    const THomPoint& point = frame.shown[static_cast<int>(corner_)];
    TCornerHeard heard;
    heard.place = {drawing_.ScreenX(point.X), drawing_.ScreenY(point.Y)};
    if (const picture::TBitmap* bitmap = drawing_.Image1->Bitmap()) heard.picture = {bitmap->Width(), bitmap->Height()};
    heard.x = point.X;
    heard.y = point.Y;
    return heard;
}

void TSoundFollower::FrameDrawn(const TMovieFrame& frame) {
    if (!on_) return;
    // A pace of 50 ms gives 2205 samples per channel.
    const int slot = SlotSamples(pace_());
    TSamples samples;
    trace_.Frame(Heard(frame), slot, samples);
    if (frame.frame == frame.Frames()) trace_.Ending(slot, samples);
    // A frame while paused is a step: its tone once, then silence again.
    const TMoviePause* pause = pause_();
    if (pause && pause->Paused()) trace_.Fade(samples);
    Send(samples);
}

void TSoundFollower::PauseChanged() {
    const TMoviePause* pause = pause_();
    if (!on_ || !pause) return;
    // While the movie plays on, its frames bring the sound, so no fade is due.
    if (pause->PlayingOn()) return;
    TSamples fade;
    trace_.Fade(fade);
    // A stopped movie's last corner must not make the next movie's first frame tick.
    if (!pause->Playing()) trace_.Forget();
    Send(fade);
}

void TSoundFollower::Send(const TSamples& samples) {
    if (!samples.empty() && OnSamples) OnSamples(samples);
}

}  // namespace additions::sound
