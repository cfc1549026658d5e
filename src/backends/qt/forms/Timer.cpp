#include "Timer.h"

#include <QTimerEvent>
#include <algorithm>

#include "Application.h"

namespace forms {

TTimer::TTimer(QObject* parent) : QObject(parent), due_(Clock::now() + Period()) {
    // Qt's coarse timers may fire 5 % early or late; frames need the millisecond.
    source_ = [](QObject& owner, int ms) { return owner.startTimer(ms, Qt::PreciseTimer); };
}

TTimer::~TTimer() { Stop(); }

void TTimer::TickAtOnce() {
    const bool enabled = Enabled();
    SetEnabled(false);
    // A system timer of zero milliseconds fires at every pass of the loop.
    SetSource([](QObject& owner, int) { return owner.startTimer(0); });
    SetQuietWhenUnwatched(false);
    SetEnabled(enabled);
}

void TTimer::SetQuietWhenUnwatched(bool quiet) {
    quiet_ = quiet;
    if (Sleeping()) Stop();
    else if (!timerId_ && Running()) Arm();
}

// The new period counts from now; a tick handled late counts from when it fell due, as it
// would have been handled then had anybody been watching.
void TTimer::Restart() {
    due_ = lateTick_.value_or(Clock::now()) + Period();
    Arm();
}

void TTimer::Stop() {
    if (timerId_ != 0) killTimer(timerId_);
    timerId_ = 0;
}

// Asks the system for the next tick, unless the timer is idle or quiet: a periodic timer
// when a whole period remains, which keeps the rhythm without drifting; otherwise one for
// the rest of the period, which becomes periodic at its first tick.
void TTimer::Arm() {
    Stop();
    failed_ = false;
    if (!ShouldTick() || Sleeping() || lateTick_) return;
    const auto remaining = std::chrono::ceil<std::chrono::milliseconds>(due_ - Clock::now()).count();
    armedMs_ = static_cast<int>(std::clamp<decltype(remaining)>(remaining, 0, Interval()));
    timerId_ = source_(*this, armedMs_);
    if (timerId_ == 0) {
        failed_ = true;
        throw TimerUnavailable();
    }
}

// Periods that passed with nobody to take their ticks are gone: the next tick is the
// first one still to come, in the same rhythm.
void TTimer::MoveDuePast(Clock::time_point now) { due_ = FirstDueAfter(now, Period()); }

TTimer::Clock::time_point TTimer::FirstDueAfter(Clock::time_point now, std::chrono::milliseconds period) const {
    if (due_ > now) return due_;
    return due_ + period * ((now - due_) / period + 1);
}

std::chrono::milliseconds TTimer::UntilNextTick(std::chrono::milliseconds period) const {
    const Clock::time_point now = Clock::now();
    return std::chrono::ceil<std::chrono::milliseconds>(
        FirstDueAfter(now, std::max(period, std::chrono::milliseconds(1))) - now);
}

bool TTimer::TryRestart() noexcept {
    if (!failed_) return true;
    try {
        Arm();
    } catch (...) {
        return false;
    }
    return !failed_;
}

void TTimer::Tick(std::optional<Clock::time_point> fellDue) {
    lateTick_ = fellDue;
    Application.Dispatch([this] { OnTimer()(this); });
    lateTick_.reset();
    if (failed_ || !ShouldTick()) return;
    // Nobody waits any more: the timer goes quiet after this tick, keeping its rhythm.
    if (Sleeping()) return Stop();
    // Still periodic, or restarted by the handler for a whole new period: nothing to do.
    if (timerId_ != 0 && armedMs_ == Interval()) return;
    MoveDuePast(Clock::now());
    Application.Dispatch([this] { Arm(); });
}

void TTimer::timerEvent(QTimerEvent* event) {
    if (event->timerId() != timerId_) return;
    const Clock::time_point now = Clock::now();
    // A source that ticks well before the tick is due (one that ticks at once does) sets
    // the rhythm from now; the system's own timer is at most a millisecond early.
    if (due_ - now > std::chrono::milliseconds(1)) {
        due_ = now + Period();
    } else {
        due_ += Period();
        MoveDuePast(now);
    }
    Tick(std::nullopt);
}

void TTimer::Watched() {
    if (watchers_++ > 0 || !quiet_ || !Running() || timerId_ != 0) return;
    const Clock::time_point fellDue = due_;
    if (fellDue <= Clock::now()) {
        MoveDuePast(Clock::now());
        Tick(fellDue);
    } else {
        Application.Dispatch([this] { Arm(); });
    }
}

void TTimer::Unwatched() { --watchers_; }

TTimer::TWatch::TWatch(TTimer& timer) : timer_(timer) { timer_.Watched(); }
TTimer::TWatch::~TWatch() { timer_.Unwatched(); }

}  // namespace forms
