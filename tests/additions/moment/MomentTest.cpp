// A moment in a link: the fields read and written as the page and the desktop share them,
// and the windows opened at a moment, which play there without the timer, pause at that
// frame's wait, and resume to the end of an undisturbed run.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "moment/MomentLink.h"
#include "moment/MomentOpening.h"
#include "program/ProgramFixture.h"

namespace {

using additions::moment::TMomentLink;
using additions::views::TView;
using additions::views::TViewSet;

TEST(MomentLink, TheSpeedIsAWholeSliderPositionAndNothingElse) {
    const struct {
        const char* text;
        std::optional<int> speed;
    } cases[] = {{"1", 1}, {"10", 10}, {"7", 7},           {"0", std::nullopt},  {"11", std::nullopt},
                 {"", std::nullopt}, {"-1", std::nullopt}, {" 1", std::nullopt}, {"1x", std::nullopt},
                 {"2.5", std::nullopt}, {"99999999999999999999", std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(additions::moment::ParseSpeed(c.text, 1, 10), c.speed) << '"' << c.text << '"';
}

TEST(MomentLink, TheFragmentNamesOnlyWhatItSaysInAFixedOrderAndReadsBack) {
    TMomentLink full{additions::views::TMoment{TMovie::Flip, 21}, TViewSet().With(TView::Square).With(TView::Names), 1, true};
    EXPECT_EQ(additions::moment::LinkFragment(full), "at=flip:21&show=square,names&speed=1&numbers=1");
    EXPECT_EQ(additions::moment::LinkFragment(TMomentLink{std::nullopt, {}, 4, false}), "speed=4");
    // What the fragment's "at" and "show" say, the command line's readers read back.
    EXPECT_EQ(additions::views::ParseMoment(additions::moment::MomentText(*full.at)), full.at);
    EXPECT_EQ(additions::views::ParseViews("square,names"), full.show);
}

class MomentOpening : public ProgramTest {};

TEST_F(MomentOpening, PausesAtItsFrameWithoutTheTimerThenPlaysTheRestOfTheRun) {
    const additions::views::TMoment moments[] = {{TMovie::Rotation, 50}, {TMovie::Flip, 21}, {TMovie::Scaling, 40}};
    for (const additions::views::TMoment& at : moments) {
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
                shownWhilePaused = additions::moment::ShownMoment(*Control_Panel, frames.back(), TViewSet().With(TView::Paths), false);
                Control_Panel->Pause.Toggle();
            }
            return Control_Panel->Pause.Paused();
        };
        additions::moment::TMomentOpening opening(*Control_Panel);
        bool viewsShown = false;
        opening.Open(TMomentLink{at, TViewSet().With(TView::Paths), 3, false},
                     {[&](TViewSet shown) { viewsShown = shown == TViewSet().With(TView::Paths); }, nullptr});

        const std::string name = additions::moment::MomentText(at);
        EXPECT_TRUE(viewsShown) << name;
        EXPECT_EQ(Control_Panel->TrackBar1->Position(), 3) << name;
        ASSERT_TRUE(shownWhilePaused) << name;
        EXPECT_EQ(shownWhilePaused->at, at) << name;
        EXPECT_EQ(shownWhilePaused->speed, 3) << name;
        EXPECT_TRUE(at.Is(frames.at(framesWhenPaused - 1))) << name;
        // The whole run, every frame once and in order, and no more pausing or skipping.
        ASSERT_EQ(frames.size(), std::size_t(kFramesInARun)) << name;
        EXPECT_EQ(ticks.waits, kFramesInARun + 2) << name;
        EXPECT_FALSE(Control_Panel->Pause.Playing() || Control_Panel->Pause.Paused() || Control_Panel->Pause.Skipping());
        // The opening's own watch on the frames is gone with the run.
        frames.clear();
        Control_Panel->OnFrame(TMovieFrame{});
        EXPECT_EQ(frames.size(), 1u);
    }
    EXPECT_TRUE(errors.empty());
}

}  // namespace
