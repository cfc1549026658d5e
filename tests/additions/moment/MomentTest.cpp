// The windows opened at a moment, which play there without the timer, pause at that frame's
// wait, and resume to the end of an undisturbed run.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "moment/MomentLink.h"
#include "moment/MomentOpening.h"
#include "yourmap/MapMovie.h"
#include "program/ProgramFixture.h"

namespace {

using additions::moment::TMomentLink;
using additions::views::TView;
using additions::views::TViewSet;

class MomentOpening : public ProgramTest {};

TEST_F(MomentOpening, PausesAtItsFrameWithoutTheTimerThenPlaysTheRestOfTheRun) {
    const std::optional<additions::yourmap::TMap> shear = additions::yourmap::ParseMap("1,2,0,1");
    ASSERT_TRUE(shear);
    // The class's map plays alone, one wait a frame; "Movies" waits once more between movies.
    const struct {
        additions::views::TMoment at;
        int frames, waits;
    } moments[] = {{{TMovie::Rotation, 50}, kFramesInARun, kFramesInARun + 2},
                   {{TMovie::Flip, 21}, kFramesInARun, kFramesInARun + 2},
                   {{TMovie::Scaling, 40}, kFramesInARun, kFramesInARun + 2},
                   {{TMovie::Map, 30}, additions::yourmap::kMapFrames, additions::yourmap::kMapFrames}};
    for (const auto& [at, runFrames, runWaits] : moments) {
        std::vector<TMovieFrame> frames;
        Control_Panel->OnFrame = [&frames](const TMovieFrame& f) { frames.push_back(f); };
        std::optional<TMomentLink> shownWhilePaused;
        std::size_t framesWhenPaused = 0;
        FastTicks ticks;
        // No tick while the run skips to its moment; once there, what it shows is read and
        // the run resumed.
        ticks.Hold = [&] {
            if (Control_Panel->Pause.Skipping()) return true;
            if (Control_Panel->Pause.Paused() && !shownWhilePaused) {
                framesWhenPaused = frames.size();
                shownWhilePaused =
                    additions::moment::ShownMoment(*Control_Panel, frames.back(), TViewSet().With(TView::Paths), false);
                Control_Panel->Pause.Toggle();
            }
            return Control_Panel->Pause.Paused();
        };
        additions::moment::TMomentOpening opening(*Control_Panel);
        bool viewsShown = false;
        std::optional<additions::yourmap::TNamedMap> mapTaken;
        const bool ofTheMap = at.movie == TMovie::Map;
        TMomentLink link{at, TViewSet().With(TView::Paths), 3, false, std::nullopt, {}};
        if (ofTheMap) link.map = additions::yourmap::TNamedMap{*shear, std::nullopt};
        opening.Open(link,
                     {[&](TViewSet shown) { viewsShown = shown == TViewSet().With(TView::Paths); }, nullptr,
                      [&](const additions::yourmap::TNamedMap& map, additions::yourmap::TPath) { mapTaken = map; },
                      [&] { additions::yourmap::PlayMap(*mapTaken, additions::yourmap::TPath::Straight); }});

        const std::string name = additions::moment::MomentText(at);
        EXPECT_TRUE(viewsShown) << name;
        EXPECT_EQ(Control_Panel->TrackBar1->Position(), 3) << name;
        ASSERT_TRUE(shownWhilePaused) << name;
        EXPECT_EQ(shownWhilePaused->at, at) << name;
        EXPECT_EQ(shownWhilePaused->speed, 3) << name;
        EXPECT_TRUE(at.Is(frames.at(framesWhenPaused - 1))) << name;
        // The whole run, every frame once and in order, and no more pausing or skipping.
        EXPECT_EQ(mapTaken.has_value(), ofTheMap) << name;
        ASSERT_EQ(frames.size(), std::size_t(runFrames)) << name;
        EXPECT_EQ(ticks.waits, runWaits) << name;
        EXPECT_FALSE(Control_Panel->Pause.Playing() || Control_Panel->Pause.Paused() ||
                     Control_Panel->Pause.Skipping());
        // The opening's own watch on the frames is gone with the run.
        frames.clear();
        Control_Panel->OnFrame(TMovieFrame{});
        EXPECT_EQ(frames.size(), 1u);
    }
    EXPECT_TRUE(errors.empty());
}

}  // namespace
