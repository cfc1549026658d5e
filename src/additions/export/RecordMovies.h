#pragma once
// The movies as a recording: the "Triangle" picture, then the picture at every wait of a
// headless run at the given pace, the last one held so that a looping GIF rests on it.
#include <functional>

#include "HeadlessRun.h"
#include "program/MovieFrame.h"
#include "MovieRecording.h"

namespace additions::exporting {

// How long the "Triangle" picture and the final picture of a recording stand.
constexpr int kTriangleHoldMs = 1000;
constexpr int kFinalHoldMs = 3000;
// A run waits after every frame and once between two movies.
constexpr int kWaitsInARun = kFramesInARun + kMoviesInARun - 1;

// onWait is told how many waits the run has passed so far.
TMovieRecording RecordMovies(THeadlessRun& run, int frameTimeMs, const std::function<void(int waits)>& onWait = {});

}  // namespace additions::exporting
