/*
 * Counts nested runs and decides whether a wait may end: at once while a run skips, at any tick
 * while unpaused, or at a tick that uses up one step while paused.
 */
#include "MoviePause.h"

TMoviePause::TRun::TRun(TMoviePause& pause) : pause_(pause) {
    if (pause_.runs_++ == 0 && pause_.OnChange) pause_.OnChange();
}

TMoviePause::TRun::~TRun() {
    // The pause belongs to the movies: when the last run is over, nothing is held.
    if (--pause_.runs_ > 0) return;
    pause_.skipping_ = false;
    pause_.steps_ = 0;
    pause_.paused_ = false;
    if (pause_.OnChange) pause_.OnChange();
}

void TMoviePause::Set(bool paused) {
    paused_ = paused;
    steps_ = 0;
    if (OnChange) OnChange();
}

void TMoviePause::Toggle() {
    if (Playing()) Set(!paused_);
}

void TMoviePause::Step() {
    // Steps add up: two calls before a tick let the next two ticks each end a wait.
    if (Playing() && paused_) ++steps_;
}

bool TMoviePause::EndsWaitWithoutTick() {
    if (!skipping_ || !Playing()) return false;
    ++waitsEnded_;
    return true;
}

void TMoviePause::PauseHere() {
    skipping_ = false;
    // Set would zero the steps still pending, so an already paused movie bypasses it.
    if (Playing() && !paused_) Set(true);
}

bool TMoviePause::LetsTickEndWait(bool programEnding) {
    if (paused_ && programEnding) Set(false);
    if (paused_) {
        if (steps_ == 0) return false;
        --steps_;
    }
    ++waitsEnded_;
    return true;
}
