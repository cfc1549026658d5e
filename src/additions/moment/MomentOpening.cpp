/*
 * Brings the windows to the moment a link names, and reads the moment they show back into a link.
 * Open() sets speed, views, numbers and maps first, then plays a run without waits while a frame
 * handler watches for the wanted frame and pauses there.
 */
#include "MomentOpening.h"

#include "program/ControlPanel.h"
#include "yourmap/MapRun.h"
#include <forms/Button.h>
#include <forms/TrackBar.h>

namespace additions::moment {

void TMomentOpening::Open(const TMomentLink& link, const TShowing& showing) {
    panel_.TrackBar1->SetPosition(link.speed);
    if (!link.show.Empty() && showing.views) showing.views(link.show);
    if (link.numbers && showing.numbers) showing.numbers();
    if (link.map && showing.chain) showing.chain(ChainOf(link));
    else if (link.map && showing.map) showing.map(*link.map, link.path);
    if (!link.at) return;
    // A moment of the class's map needs the map and a way to play it.
    const bool ofTheMap = link.at->movie == TMovie::Map;
    // The speed, views, numbers and maps set above stay in place; only the run is left out.
    if (ofTheMap && (!link.map || !showing.playMap)) return;
    panel_.Button1->Click();
    pauseAt_ = link.at;
    const auto before = panel_.OnFrame;
    panel_.OnFrame = [this, before](const TMovieFrame& frame) {
        if (before) before(frame);
        if (pauseAt_ && pauseAt_->Is(frame)) {
            // Cleared before pausing, so that the opening pauses the run once.
            pauseAt_.reset();
            panel_.Pause.PauseHere();
        }
    };
    // Handler and skipping must both be set by now, as the calls below return only when the run
    // has ended.
    panel_.Pause.SetSkipping(true);
    if (ofTheMap) showing.playMap();
    else panel_.Button2->Click();
    // The run is over: the frames go on as before, without this opening.
    panel_.OnFrame = before;
}

TMomentLink ShownMoment(const TControl_Panel& panel, const std::optional<TMovieFrame>& lastFrame, views::TViewSet shown,
                        bool numbersShown) {
    TMomentLink link;
    // With no run playing, the link names no moment. Map runs are counted from 0 and a link's maps
    // from 1, so index 1 becomes map 2.
    if (panel.Pause.Playing() && lastFrame)
        link.at =
            views::TMoment{lastFrame->movie, lastFrame->frame, lastFrame->mapRun ? lastFrame->mapRun->index + 1 : 1};
    link.show = shown;
    link.speed = panel.TrackBar1->Position();
    link.numbers = numbersShown;
    return link;
}

}  // namespace additions::moment
