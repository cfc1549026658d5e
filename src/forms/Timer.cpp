/*
 * Each setter stores its value and calls Update, which kills the system timer and starts a new one
 * only if the timer is enabled, has a positive interval and has a handler. Id 0 means that none is
 * counting. Ticks reach timerEvent, which runs the handler through Application.Dispatch.
 */
#include "Timer.h"

#include <QTimerEvent>

#include "Application.h"

namespace forms {

TTimer::TTimer(QObject* parent) : QObject(parent) {
    // Qt's coarse timers may fire 5 % early or late; frames need the millisecond.
    source_ = [](QObject& owner, int ms) { return owner.startTimer(ms, Qt::PreciseTimer); };
}

TTimer::~TTimer() { Stop(); }

void TTimer::SetInterval(int milliseconds) {
    if (milliseconds == interval_) return;
    interval_ = milliseconds;
    Update();
}

void TTimer::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    Update();
}

void TTimer::SetOnTimer(TNotifyEvent handler) {
    onTimer_ = std::move(handler);
    Update();
}

void TTimer::Stop() {
    if (timerId_ != 0) killTimer(timerId_);
    timerId_ = 0;
}

void TTimer::Update() {
    Stop();
    if (!enabled_ || interval_ <= 0 || !onTimer_) return;
    timerId_ = source_(*this, interval_);
    // The setter has already stored its new value, so it survives the throw and TryRestart can
    // start the timer with it.
    if (timerId_ == 0) throw TimerUnavailable();
}

bool TTimer::TryRestart() noexcept {
    if (Running()) return true;
    try {
        Update();
    } catch (...) {
        return false;
    }
    return Running() || !enabled_ || !onTimer_;
}

void TTimer::timerEvent(QTimerEvent* event) {
    if (event->timerId() != timerId_) return;
    Application.Dispatch([this] { onTimer_(this); });
}

}  // namespace forms
