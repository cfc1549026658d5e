#pragma once
// A periodic timer of millisecond precision (its settings: TimerCore.h). At most one tick
// is ever pending, however many periods have passed.
//
// A timer whose ticks matter only to someone waiting for them can be quiet while nobody
// watches: after the first tick that finds nobody watching it keeps its rhythm on the clock
// but asks the system for no wake-up. The first watcher then gets the tick that fell due
// meanwhile, if any, handled as if on time, and the next tick at the moment the rhythm
// gives; so a program at rest is not woken twenty times a second, and its waits end when
// they would have.
#include <QObject>
#include <chrono>
#include <functional>
#include <optional>

#include "forms/TimerCore.h"

namespace forms {

// Its setters throw TimerUnavailable when the system gives no timer to restart with.
class TTimer : public QObject, public TObject, public TTimerCore<TTimer> {
public:
    explicit TTimer(QObject* parent);
    ~TTimer() override;

    // Whether the timer keeps time: it does not while disabled or after a failed restart.
    bool Running() const { return ShouldTick() && !failed_; }
    // Starts a timer that should run but does not; false if that fails again.
    bool TryRestart() noexcept;
    // How long from now until the next tick the rhythm gives, while quiet too: what a wait
    // that starts now waits for. Where a tick fell due while nobody watched, the rhythm goes
    // on from it every period, the interval its handler leaves.
    std::chrono::milliseconds UntilNextTick(std::chrono::milliseconds period) const;

    // Quiet while nobody watches: see above. Off unless asked for.
    void SetQuietWhenUnwatched(bool quiet);
    // Someone waiting for the ticks, for as long as it lives; watches nest.
    class TWatch {
    public:
        explicit TWatch(TTimer& timer);
        ~TWatch();
        TWatch(const TWatch&) = delete;
        TWatch& operator=(const TWatch&) = delete;

    private:
        TTimer& timer_;
    };

    // Where the timer gets its system timer from: returns a timer id, 0 on failure. Asked
    // for one tick at a time, with how many milliseconds remain until it falls due.
    using Source = std::function<int(QObject& owner, int milliseconds)>;
    void SetSource(Source source) { source_ = std::move(source); }
    // From now on a tick falls due at every pass of the message loop, watched or not: a
    // run that takes no real time, whose every tick is handled as soon as it is asked for.
    void TickAtOnce();

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    friend class TTimerCore<TTimer>;
    using Clock = std::chrono::steady_clock;

    bool Sleeping() const { return quiet_ && watchers_ == 0; }
    std::chrono::milliseconds Period() const { return std::chrono::milliseconds(Interval()); }
    void Restart();
    void Arm();
    void Stop();
    void MoveDuePast(Clock::time_point now);
    Clock::time_point FirstDueAfter(Clock::time_point now, std::chrono::milliseconds period) const;
    void Tick(std::optional<Clock::time_point> fellDue);
    void Watched();
    void Unwatched();

    Source source_;
    int timerId_ = 0;
    int armedMs_ = 0;  // what the system timer was started with
    bool failed_ = false;
    bool quiet_ = false;
    int watchers_ = 0;
    Clock::time_point due_;                      // when the next tick falls due
    std::optional<Clock::time_point> lateTick_;  // while a tick is handled late: when it fell due
};

}  // namespace forms
