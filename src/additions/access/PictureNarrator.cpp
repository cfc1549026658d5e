#include "PictureNarrator.h"

#include "program/Graph2d_2005.h"
#include "program/MoviePause.h"

#include <forms/Image.h>

TPictureNarrator::TPictureNarrator(TDraw2D& drawing, TPauseSource pause) : drawing_(drawing), pause_(std::move(pause)) {}

void TPictureNarrator::SceneDrawn() {
    shows_ = TPictureState::TShows::Scene;
    Announce();
}

void TPictureNarrator::FrameDrawn(const TMovieFrame& frame) {
    lastFrame_ = frame;
    const bool starts = !wasPlaying_;
    wasPlaying_ = true;
    // A frame while paused is a step.
    const TMoviePause* pause = pause_();
    if (starts || (pause && pause->Paused())) Announce();
}

void TPictureNarrator::PauseChanged() {
    const TMoviePause* pause = pause_();
    if (!pause) return;
    if (!pause->Playing()) {
        if (wasPlaying_) shows_ = TPictureState::TShows::AfterRun;
        wasPlaying_ = false;
        wasPaused_ = false;
        return Announce();
    }
    if (pause->Paused() != wasPaused_) {
        wasPaused_ = pause->Paused();
        Announce();
    }
}

std::string TPictureNarrator::Description() const {
    TPictureState state;
    const TMoviePause* pause = pause_();
    if (!drawing_.Image1->Bitmap()) return DescribePicture(state);
    if (pause && pause->Playing() && lastFrame_) {
        state.shows = TPictureState::TShows::Frame;
        state.frame = lastFrame_;
        state.paused = pause->Paused();
        return DescribePicture(state);
    }
    state.shows = shows_;
    if (shows_ == TPictureState::TShows::AfterRun) {
        state.corners = {drawing_.ShownA, drawing_.ShownB, drawing_.ShownC};
    } else if (shows_ == TPictureState::TShows::Scene) {
        state.corners = {drawing_.VertexA, drawing_.VertexB, drawing_.VertexC};
        try {
            state.across = drawing_.AxisTicks(drawing_.XMin, drawing_.XMax);
            state.up = drawing_.AxisTicks(drawing_.YMin, drawing_.YMax);
        } catch (const AxisRangeError&) {
            state.shows = TPictureState::TShows::Nothing;
        }
    }
    return DescribePicture(state);
}

void TPictureNarrator::Announce() {
    ++announcements_;
    if (OnAnnounce) OnAnnounce();
}
