#include "HeadlessRun.h"

#include "program/ControlPanel.h"
#include "program/Graph2d_2005.h"
#include <forms/Image.h>
#include <forms/Timer.h>
#include <forms/TrackBar.h>

namespace exporting {

THeadlessRun::THeadlessRun(std::optional<forms::TSize> windowSize, int frameTimeMs) {
    Draw2D->SetVisible(false);
    Control_Panel->SetVisible(false);
    if (windowSize) Draw2D->SetBounds(Draw2D->Left(), Draw2D->Top(), windowSize->Width, windowSize->Height);
    Control_Panel->TrackBar1->SetPosition(frameTimeMs / kMillisecondsPerSliderStep);

    forms::TTimer& timer = *Control_Panel->Timer1;
    const forms::TNotifyEvent tick = timer.OnTimer();
    // No tick is ever handled late, so every tick that finds the flag lowered is a wait's own.
    timer.TickAtOnce();
    // Only a wait lowers the flag, so a tick that finds it lowered is the one that ends a wait.
    timer.SetOnTimer([this, tick](forms::TObject* sender) {
        if (!TickFlag && onWait_) onWait_();
        tick(sender);
    });
}

void THeadlessRun::Triangle() { Control_Panel->Construct_Of_Triangle(nullptr); }

void THeadlessRun::Movies(std::function<void()> onWait) {
    onWait_ = std::move(onWait);
    Control_Panel->Movies(nullptr);
    onWait_ = nullptr;
}

const forms::TBitmap& THeadlessRun::Picture() const { return *Draw2D->Image1->Bitmap(); }

}  // namespace exporting
