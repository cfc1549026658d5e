// GeoMovies in the browser: the same program as on the desktop, on the page's own controls.
#include "ControlPanel.h"
#include "Graph2d_2005.h"
#include "Page.h"
#include "PageAccessibility.h"
#include "PageNumbers.h"
#include "PauseKeys.h"
#include "forms/Application.h"
#include "forms/Timer.h"

#include <memory>
#include <optional>

namespace {

// The page's tests read the picture at every wait. Only a wait lowers the tick flag, so a
// tick that finds it lowered, and is not held by a pause, is the one that ends a wait, with
// the picture the wait found. Unless a pause comes in the same turn of the page, after the
// tick: then the wait takes the tick back and stands still, and so does the reading. Either
// way the wait has decided by the next time the program puts its pictures on the page.
void WatchWaitsForTheTests() {
    // Raised as if a tick had come: the ticks before the first wait end none.
    TickFlag = true;
    forms::TTimer& timer = *Control_Panel->Timer1;
    const forms::TNotifyEvent tick = timer.OnTimer();
    // How many waits had ended when the last reading was taken, until the wait has decided.
    const auto endedBeforeTheTick = std::make_shared<std::optional<long>>();
    timer.SetOnTimer([tick, endedBeforeTheTick](forms::TObject* sender) {
        if (!TickFlag && !Control_Panel->Pause.Holds(forms::Application.Terminated())) {
            forms::Application.Present();
            forms::page::TestHookAtWait();
            *endedBeforeTheTick = Control_Panel->Pause.WaitsEnded();
        }
        tick(sender);
    });
    forms::Application.AddPresenter(endedBeforeTheTick.get(), [endedBeforeTheTick] {
        if (!*endedBeforeTheTick) return;
        const TMoviePause& pause = Control_Panel->Pause;
        if (pause.WaitsEnded() == **endedBeforeTheTick && pause.Paused()) forms::page::TestHookTakeBack();
        endedBeforeTheTick->reset();
    });
}

}  // namespace

int main() {
    forms::Application.CreateForm(Control_Panel);
    UsePauseKeys(*Draw2D, *Control_Panel);
    TPageAccessibility accessibility(*Draw2D, *Control_Panel);
    TPageNumbers numbers(*Draw2D, *Control_Panel);
    // Each frame goes to the numbers and to what a screen reader hears.
    Control_Panel->OnFrame = [&accessibility, &numbers](const TMovieFrame& frame) {
        accessibility.FrameDrawn(frame);
        numbers.Frame(frame);
    };
    // The pause goes to the caption, the picture's menu and what a screen reader hears.
    Control_Panel->Pause.OnChange = [showPause = ShowingThePause(*Draw2D, Control_Panel->Pause), &accessibility] {
        showPause();
        accessibility.PauseChanged();
    };
    if (forms::page::TestHookWanted()) WatchWaitsForTheTests();
    forms::Application.Run();
    return 0;
}
