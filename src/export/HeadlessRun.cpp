#include "HeadlessRun.h"

#include "ControlPanel.h"
#include "Graph2d_2005.h"
#include "forms/Image.h"
#include "forms/Timer.h"
#include "forms/TrackBar.h"

namespace exporting {

namespace {

// A timer of zero milliseconds fires at every pass of the message loop.
int ImmediateTicks(QObject& owner, int) { return owner.startTimer(0); }

}  // namespace

THeadlessRun::THeadlessRun(std::optional<QSize> windowSize, int frameTimeMs) {
    Draw2D->SetVisible(false);
    Control_Panel->SetVisible(false);
    if (windowSize) Draw2D->SetBounds(Draw2D->Left(), Draw2D->Top(), windowSize->width(), windowSize->height());
    Control_Panel->TrackBar1->SetPosition(frameTimeMs / kMillisecondsPerSliderStep);

    forms::TTimer& timer = *Control_Panel->Timer1;
    const forms::TNotifyEvent tick = timer.OnTimer();
    timer.SetEnabled(false);
    timer.SetSource(ImmediateTicks);
    // Ticks at every pass of the loop, watched or not, as they always came: no tick is
    // ever handled late, so every tick that finds the flag lowered is a wait's own.
    timer.SetQuietWhenUnwatched(false);
    // Only a wait lowers the flag, so a tick that finds it lowered is the one that ends a wait.
    timer.SetOnTimer([this, tick](forms::TObject* sender) {
        if (!TickFlag && onWait_) onWait_();
        tick(sender);
    });
    timer.SetEnabled(true);
}

void THeadlessRun::Triangle() { Control_Panel->Construct_Of_Triangle(nullptr); }

void THeadlessRun::Movies(std::function<void()> onWait) {
    onWait_ = std::move(onWait);
    Control_Panel->Movies(nullptr);
    onWait_ = nullptr;
}

const forms::TBitmap& THeadlessRun::Picture() const { return *Draw2D->Image1->Bitmap(); }

}  // namespace exporting
