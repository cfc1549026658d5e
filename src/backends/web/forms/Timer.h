#pragma once
// A periodic browser timer of millisecond precision (its settings: TimerCore.h). At most
// one tick is ever pending: the page queues an expiry only while none of this timer's is
// waiting.
#include "forms/TimerCore.h"

namespace forms {

class TTimer : public TObject, public TTimerCore<TTimer> {
public:
    TTimer();
    ~TTimer() override;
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
    friend class TTimerCore<TTimer>;
    void Restart();
    void Tick();

    int handle_;
    bool atOnce_ = false;
};

}  // namespace forms
