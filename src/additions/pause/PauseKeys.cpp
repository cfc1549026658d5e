/*
 * Carries out a binding's act on the movies' pause and words the drawing window's caption to
 * match.
 */
#include "PauseKeys.h"

#include "program/MoviePause.h"

namespace additions::pause {

void Act(TMoviePause& pause, TPauseAct act) {
    if (act == TPauseAct::PauseOrResume) pause.Toggle();
    else pause.Step();
}

std::string CaptionWhile(const TMoviePause& pause, const std::string& designed) {
    return pause.Paused() ? designed + " (paused)" : designed;
}

}  // namespace additions::pause
