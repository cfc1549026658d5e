#pragma once
// A periodic browser timer of millisecond precision. Storing the interval it already has
// does nothing; another interval restarts it from that moment. At most one tick is ever
// pending: the page queues an expiry only while none of this timer's is waiting.
#include <stdexcept>

#include "forms/Object.h"

namespace forms {

class TimerUnavailable : public std::runtime_error {
public:
    TimerUnavailable() : std::runtime_error("Not enough timers available") {}
};

class TTimer : public TObject {
public:
    TTimer();
    ~TTimer() override;

    int Interval() const { return interval_; }
    void SetInterval(int milliseconds);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    const TNotifyEvent& OnTimer() const { return onTimer_; }
    void SetOnTimer(TNotifyEvent handler);
    bool Running() const { return ShouldTick(); }
    // A browser timer cannot fail to start, so there is never anything to restart.
    bool TryRestart() noexcept { return true; }

    // From now on a tick falls due as soon as the program can take one: a run that takes
    // no real time.
    void TickAtOnce();

    // The desktop's timer can keep quiet while no wait watches it; the browser's ticks
    // cost the page next to nothing, so here a watch changes nothing.
    void SetQuietWhenUnwatched(bool) {}
    class TWatch {
    public:
        explicit TWatch(TTimer&) {}
        TWatch(const TWatch&) = delete;
        TWatch& operator=(const TWatch&) = delete;
    };

private:
    bool ShouldTick() const { return enabled_ && interval_ > 0 && onTimer_ != nullptr; }
    void Restart();
    void Tick();

    int handle_;
    int interval_ = 1000;
    bool enabled_ = true;
    bool atOnce_ = false;
    TNotifyEvent onTimer_;
};

}  // namespace forms
