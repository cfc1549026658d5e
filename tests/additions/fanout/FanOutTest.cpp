// What the movies reach, in the order both apps rely on: a frame the views' layer first, then
// "Numbers", then the narrator; a change of the pause what shows it before the narrator,
// which reads the caption; a wait's end only a reader that asks; and nothing once unfollowed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fanout/FanOut.h"
#include "program/ControlPanel.h"

namespace {

using additions::fanout::TFollower;

class TLogged : public TFollower {
public:
    TLogged(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}
    void FrameDrawn(const TMovieFrame& frame) override {
        log_.push_back(name_ + " frame " + std::to_string(frame.frame));
    }
    void PauseChanged() override { log_.push_back(name_ + " pause"); }

private:
    std::string name_;
    std::vector<std::string>& log_;
};

TEST(FanOut, FramesPausesAndWaitsReachTheirFollowersInOrderUntilUnfollowed) {
    std::vector<std::string> log;
    TLogged views("views", log), numbers("numbers", log), narrator("narrator", log), shown("shown", log);
    TControl_Panel panel;
    int waitsRead = 0;
    additions::fanout::Follow(panel, {views, numbers, narrator, shown, [&](const picture::TBitmap&) { ++waitsRead; }});

    panel.OnFrame(TMovieFrame{TMovie::Flip, 21, -0x1p-42, {}, {}});
    panel.Pause.OnChange();
    picture::TBitmap picture(4, 4, picture::clWhite);
    panel.OnWaitEnded(picture);
    EXPECT_EQ(log, (std::vector<std::string>{"views frame 21", "numbers frame 21", "narrator frame 21", "shown pause",
                                             "narrator pause"}));
    EXPECT_EQ(waitsRead, 1);

    additions::fanout::Unfollow(panel);
    EXPECT_FALSE(panel.OnFrame);
    EXPECT_FALSE(panel.Pause.OnChange);
    EXPECT_FALSE(panel.OnWaitEnded);

    // Where nobody reads the picture, a wait's end goes nowhere.
    additions::fanout::Follow(panel, {views, numbers, narrator, shown});
    EXPECT_FALSE(panel.OnWaitEnded);
    additions::fanout::Unfollow(panel);
}

// What is heard of a frame comes after what is said of it, and after the pause's caption.
TEST(FanOut, TheSoundFollowsLast) {
    std::vector<std::string> log;
    TLogged views("views", log), numbers("numbers", log), narrator("narrator", log), shown("shown", log),
        sound("sound", log);
    TControl_Panel panel;
    additions::fanout::TFollowers followers{views, numbers, narrator, shown};
    followers.sound = &sound;
    additions::fanout::Follow(panel, followers);
    panel.OnFrame(TMovieFrame{TMovie::Rotation, 3, 0.0, {}, {}});
    panel.Pause.OnChange();
    EXPECT_EQ(log, (std::vector<std::string>{"views frame 3", "numbers frame 3", "narrator frame 3", "sound frame 3",
                                             "shown pause", "narrator pause", "sound pause"}));
    additions::fanout::Unfollow(panel);
}

}  // namespace
