// GeoMovies in the browser: the same program as on the desktop, on the page's own controls.
#include "program/ControlPanel.h"
#include "program/Graph2d_2005.h"
#include "forms/Page.h"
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
// the picture the wait found. But a key taken in the same turn of the page, after the tick,
// can change that: a pause makes the wait take the tick back and stand still, a resume or a
// step lets a held tick end it. Either way the wait has decided by the next time the
// program puts its pictures on the page, and the reading follows.
struct TReadingAtTick {
    long endedBefore;   // how many waits had ended
    bool held;          // whether a pause held the tick when it came
};

void SettleTheReading(const TReadingAtTick& reading) {
    const TMoviePause& pause = Control_Panel->Pause;
    const bool ended = pause.WaitsEnded() != reading.endedBefore;
    if (reading.held && ended) forms::page::TestHookKeep();
    if (!reading.held && !ended && pause.Paused()) forms::page::TestHookTakeBack();
}

void WatchWaitsForTheTests() {
    // Raised as if a tick had come: the ticks before the first wait end none.
    TickFlag = true;
    forms::TTimer& timer = *Control_Panel->Timer1;
    const forms::TNotifyEvent tick = timer.OnTimer();
    const auto reading = std::make_shared<std::optional<TReadingAtTick>>();
    timer.SetOnTimer([tick, reading](forms::TObject* sender) {
        if (!TickFlag) {
            const TMoviePause& pause = Control_Panel->Pause;
            const bool held = pause.Holds(forms::Application.Terminated());
            forms::Application.Present();
            forms::page::TestHookRead();
            // A tick that nothing holds ends its wait now, unless a pause comes after it.
            if (!held) forms::page::TestHookKeep();
            *reading = TReadingAtTick{pause.WaitsEnded(), held};
        }
        tick(sender);
    });
    forms::Application.AddPresenter(reading.get(), [reading] {
        if (*reading) SettleTheReading(**reading);
        reading->reset();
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
