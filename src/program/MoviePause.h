#pragma once
// Holding a movie still: while paused, a timer tick ends no wait, so the picture stands;
// a step lets exactly one wait end at the next tick. The timer itself keeps ticking at its
// interval, so resuming or stepping carries on with the next tick, never at once.
#include <functional>

class TMoviePause {
public:
    // Counts one run of "Movies" for as long as it lives; runs nest.
    class TRun {
    public:
        explicit TRun(TMoviePause& pause);
        ~TRun();
        TRun(const TRun&) = delete;
        TRun& operator=(const TRun&) = delete;

    private:
        TMoviePause& pause_;
    };

    bool Playing() const { return runs_ > 0; }
    bool Paused() const { return paused_; }
    // A movie plays and is not held: its frames come at the timer's pace.
    bool PlayingOn() const { return Playing() && !paused_; }
    // Pause or resume; nothing happens while no movie plays.
    void Toggle();
    // While paused: one more wait ends, at the next tick.
    void Step();
    // Asked by a wait at each tick it sees: whether that tick ends the wait. A program
    // that is ending is never held, so that the run can finish.
    bool LetsTickEndWait(bool programEnding);
    // Whether no tick could end a wait now: paused, no step to take, the program not ending.
    bool Holds(bool programEnding) const { return paused_ && steps_ == 0 && !programEnding; }
    // How many waits have ended since the program started.
    long WaitsEnded() const { return waitsEnded_; }

    // While skipping, every wait ends at once, without a tick: a run goes as fast as it
    // draws, to a moment that is asked for, and pauses there.
    void SetSkipping(bool skipping) { skipping_ = skipping; }
    bool Skipping() const { return skipping_; }
    // Asked by a wait before it looks at the ticks: whether it ends at once.
    bool EndsWaitWithoutTick();
    // Skipping stops, and the movie pauses at the wait that comes next.
    void PauseHere();

    // Runs after every change of Playing or Paused.
    std::function<void()> OnChange;

private:
    void Set(bool paused);

    int runs_ = 0;
    bool paused_ = false;
    int steps_ = 0;
    long waitsEnded_ = 0;
    bool skipping_ = false;
};
