#pragma once
// What a timer is on every backend: an interval in milliseconds, whether it is enabled, and
// its handler. Storing what it already has does nothing; anything else restarts the timer
// from that moment, as its backend does it (Timer::Restart). It ticks only while enabled,
// with an interval and a handler.
#include <stdexcept>
#include <utility>

#include "Object.h"

namespace forms {

class TimerUnavailable : public std::runtime_error {
public:
    TimerUnavailable() : std::runtime_error("Not enough timers available") {}
};

template <class Timer>
class TTimerCore {
public:
    int Interval() const { return interval_; }
    void SetInterval(int milliseconds) {
        if (milliseconds == interval_) return;
        interval_ = milliseconds;
        Restart();
    }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled) {
        if (enabled == enabled_) return;
        enabled_ = enabled;
        Restart();
    }
    const TNotifyEvent& OnTimer() const { return onTimer_; }
    void SetOnTimer(TNotifyEvent handler) {
        onTimer_ = std::move(handler);
        Restart();
    }

protected:
    bool ShouldTick() const { return enabled_ && interval_ > 0 && onTimer_ != nullptr; }

private:
    void Restart() { static_cast<Timer&>(*this).Restart(); }

    int interval_ = 1000;
    bool enabled_ = true;
    TNotifyEvent onTimer_;
};

}  // namespace forms
