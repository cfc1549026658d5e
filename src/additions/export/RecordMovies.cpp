/*
 * Records a headless run by adding its picture at each wait, so a wait that changed nothing
 * lengthens the frame before it.
 */
#include "RecordMovies.h"

namespace additions::exporting {

TMovieRecording RecordMovies(THeadlessRun& run, int frameTimeMs, const std::function<void(int waits)>& onWait) {
    TMovieRecording recording;
    run.Triangle();
    recording.Add(run.Picture(), kTriangleHoldMs);
    int waits = 0;
    run.Movies([&] {
        recording.Add(run.Picture(), frameTimeMs);
        if (onWait) onWait(++waits);
    });
    recording.HoldLast(kFinalHoldMs);
    return recording;
}

}  // namespace additions::exporting
