/*
 * Passes the page's ticks for its own handle on to OnTimer; with TickAtOnce the browser timer's
 * interval becomes 0.
 */
#include "Timer.h"

#include "Page.h"
#include "Application.h"

namespace forms {

TTimer::TTimer() : handle_(page::NewTimerHandle()) {
    Application.Listen(handle_, [this](page::TEventKind, int) { Tick(); });
}

TTimer::~TTimer() {
    Application.StopListening(handle_);
    page::StopTimer(handle_);
}

void TTimer::TickAtOnce() {
    atOnce_ = true;
    Restart();
}

void TTimer::Restart() {
    if (ShouldTick()) page::StartTimer(handle_, atOnce_ ? 0 : Interval());
    else page::StopTimer(handle_);
}

void TTimer::Tick() {
    // Checked again, as a tick queued earlier can arrive after a stop.
    if (ShouldTick()) OnTimer()(this);
}

}  // namespace forms
