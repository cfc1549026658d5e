#include "FrameLines.h"

#include "yourmap/MapRun.h"

namespace additions::yourmap {

namespace {

// (1 - t) I + t M, with t = k / 60, exactly.
TMap StraightFrame(const TMap& m, int k) {
    const TRational t(k, kMapFrames), rest = 1 - t;
    return {rest + t * m.a, t * m.b, t * m.c, rest + t * m.d};
}

}  // namespace

TMap MapOfMatrix(const TMatrix3& matrix) {
    const auto exact = [&matrix](int i, int j) { return TRational::FromDouble(matrix(i, j)); };
    return {exact(1, 1), exact(2, 1), exact(1, 2), exact(2, 2)};
}

TEigenLines FrameEigenLines(const TMovieFrame& frame) {
    if (frame.movie == TMovie::Map && frame.mapRun) {
        const TMapRun& run = *frame.mapRun;
        if (run.path == TPath::Straight) return EigenLinesOf(StraightFrame(run.map, frame.frame));
        if (frame.frame == kMapFrames) return EigenLinesOf(run.map);
    }
    return EigenLinesOf(MapOfMatrix(frame.matrix));
}

}  // namespace additions::yourmap
