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

    // A tick at every pass of the message loop, none ever late: a wait ends at its first pass.
    Control_Panel->Timer1->TickAtOnce();
}

void THeadlessRun::Triangle() { Control_Panel->Construct_Of_Triangle(nullptr); }

void THeadlessRun::Movies(std::function<void()> onWait) {
    // Told instead of whoever was told before, during this run only, also when it ends with
    // an error.
    struct TTelling {
        decltype(Control_Panel->OnWaitEnded) before = std::move(Control_Panel->OnWaitEnded);
        explicit TTelling(std::function<void()> onWait) {
            Control_Panel->OnWaitEnded = [onWait = std::move(onWait)](const forms::TBitmap&) {
                if (onWait) onWait();
            };
        }
        ~TTelling() { Control_Panel->OnWaitEnded = std::move(before); }
    } telling(std::move(onWait));
    Control_Panel->Movies(nullptr);
}

const forms::TBitmap& THeadlessRun::Picture() const { return *Draw2D->Image1->Bitmap(); }

}  // namespace exporting
