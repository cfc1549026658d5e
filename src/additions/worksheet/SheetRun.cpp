/*
 * Collects a list's moments while a headless run plays, matching each frame the run shows against
 * the places still unfilled.
 */
#include "SheetRun.h"

#include "export/HeadlessRun.h"
#include "program/Graph2d_2005.h"

namespace additions::worksheet {

// With ofTheMap false it looks for a moment of any other movie; an empty list gives false either
// way.
bool AnyOf(const std::vector<views::TMoment>& moments, bool ofTheMap) {
    for (const views::TMoment& m : moments)
        if ((m.movie == TMovie::Map) == ofTheMap) return true;
    return false;
}

void TakeMoments(exporting::THeadlessRun& run, const std::vector<views::TMoment>& moments, TTakenMoments& taken) {
    run.Triangle();
    run.Movies([&] {
        const std::optional<TMovieFrame>& frame = run.LastFrame();
        if (!frame) return;
        for (std::size_t i = 0; i < moments.size(); ++i) {
            // A filled place keeps its first picture, while a moment listed twice fills both
            // places at the same wait.
            if (taken[i] || !moments[i].Is(*frame)) continue;
            taken[i] = TTakenMoment{*frame,
                                    {Draw2D->VertexA, Draw2D->VertexB, Draw2D->VertexC},
                                    run.Picture(),
                                    Draw2D->ScaleX,
                                    Draw2D->ScaleY};
        }
    });
}

}  // namespace additions::worksheet
