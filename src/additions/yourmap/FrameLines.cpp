/*
 * Finds a frame's eigen lines from exact rationals where ExactFrame gives a map, else from the
 * doubles of the frame's matrix.
 */
#include "FrameLines.h"

#include "yourmap/Chain.h"
#include "yourmap/MapRun.h"

namespace additions::yourmap {

TMap MapOfMatrix(const TMatrix3& matrix) {
    const auto exact = [&matrix](int i, int j) { return TRational::FromDouble(matrix(i, j)); };
    // A row (x, y) times the matrix sends (0, 1) to its second row, so b is element (2, 1).
    return {exact(1, 1), exact(2, 1), exact(1, 2), exact(2, 2)};
}

TEigenLines FrameEigenLines(const TMovieFrame& frame) {
    if (frame.movie == TMovie::Map && frame.mapRun) {
        const TMapRun& run = *frame.mapRun;
        if (const std::optional<TMap> exact = ExactFrame(run.map, run.path, frame.frame))
            return EigenLinesOf(Product(*exact, run.before));
    }
    return EigenLinesOf(MapOfMatrix(frame.matrix));
}

}  // namespace additions::yourmap
