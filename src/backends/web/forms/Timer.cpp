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

void TTimer::SetInterval(int milliseconds) {
    if (milliseconds == interval_) return;
    interval_ = milliseconds;
    Restart();
}

void TTimer::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    Restart();
}

void TTimer::SetOnTimer(TNotifyEvent handler) {
    onTimer_ = std::move(handler);
    Restart();
}

void TTimer::TickAtOnce() {
    atOnce_ = true;
    Restart();
}

void TTimer::Restart() {
    if (ShouldTick()) page::StartTimer(handle_, atOnce_ ? 0 : interval_);
    else page::StopTimer(handle_);
}

void TTimer::Tick() {
    if (ShouldTick()) onTimer_(this);
}

}  // namespace forms
