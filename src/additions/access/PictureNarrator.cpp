/*
 * Turns drawing and pause events into announcements, and builds the picture's description from the
 * drawing's live values each time it is asked for. FrameDrawn and PauseChanged compare what they
 * are told with the state remembered from earlier calls, while SceneDrawn announces outright.
 * Announce keeps the kind of change and calls OnAnnounce, whose listener may ask for Notice at
 * once, so the remembered state must be up to date before Announce runs.
 */
#include "PictureNarrator.h"

#include "program/Graph2d_2005.h"
#include "program/MoviePause.h"
#include "i18n/Catalogue.h"

#include <forms/Image.h>

namespace additions::access {

TPictureNarrator::TPictureNarrator(TDraw2D& drawing, TPauseSource pause)
    : drawing_(drawing), pause_(std::move(pause)) {}

void TPictureNarrator::SceneDrawn() {
    shows_ = TPictureState::TShows::Scene;
    Announce(TChange::Drawn);
}

void TPictureNarrator::FrameDrawn(const TMovieFrame& frame) {
    // Compared with the old frame before it is overwritten below. A new start is the first frame
    // after a standstill or a frame of another movie; the frames that follow in a running movie
    // stay silent.
    const bool starts = !wasPlaying_ || !lastFrame_ || lastFrame_->movie != frame.movie;
    lastFrame_ = frame;
    wasPlaying_ = true;
    // A frame while paused is a step.
    const TMoviePause* pause = pause_();
    if (starts) Announce(TChange::Started);
    else if (pause && pause->Paused()) Announce(TChange::Stepped);
}

void TPictureNarrator::PauseChanged() {
    const TMoviePause* pause = pause_();
    if (!pause) return;
    // Only FrameDrawn sets wasPlaying_, so a run is told as ended once; a further call while
    // nothing plays is announced as Drawn.
    if (!pause->Playing()) {
        const bool ended = wasPlaying_;
        if (ended) shows_ = TPictureState::TShows::AfterRun;
        wasPlaying_ = false;
        wasPaused_ = false;
        return Announce(ended ? TChange::Ended : TChange::Drawn);
    }
    if (pause->Paused() != wasPaused_) {
        wasPaused_ = pause->Paused();
        Announce(wasPaused_ ? TChange::Paused : TChange::Resumed);
    }
}

std::string TPictureNarrator::Description() const {
    TPictureState state;
    if (ShownViews) state.views = ShownViews();
    const TMoviePause* pause = pause_();
    if (!drawing_.Image1->Bitmap()) return DescribePicture(state);
    // lastFrame_ outlives its movie, so it is described only while the pause still reports one
    // playing.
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
            // Without usable axis ranges there are no ticks to tell, so the whole scene is
            // described as not drawn.
            state.shows = TPictureState::TShows::Nothing;
        }
    }
    return DescribePicture(state);
}

std::string TPictureNarrator::Notice() const {
    switch (change_) {
    case TChange::Paused: return drawing_.Caption() + ". " + Description();
    case TChange::Resumed:
        //: Said when the movies go on after a pause; %1 is the picture's description.
        return i18n::Filled(i18n::Tr("Description", "Resumed. %1"), {Description()});
    default: return Description();
    }
}

void TPictureNarrator::Announce(TChange change) {
    change_ = change;
    ++announcements_;
    if (OnAnnounce) OnAnnounce();
}

}  // namespace additions::access
