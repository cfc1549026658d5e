#pragma once
// A periodic timer of millisecond precision. Storing the interval it already has does
// nothing; another interval restarts it from that moment. At most one tick is ever
// pending, however many periods have passed.
#include <QObject>
#include <functional>
#include <stdexcept>

#include "Object.h"

namespace forms {

class TimerUnavailable : public std::runtime_error {
public:
    TimerUnavailable() : std::runtime_error("Not enough timers available") {}
};

class TTimer : public QObject, public TObject {
public:
    explicit TTimer(QObject* parent);
    ~TTimer() override;

    int Interval() const { return interval_; }
    void SetInterval(int milliseconds);     // throws TimerUnavailable if it cannot restart
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    const TNotifyEvent& OnTimer() const { return onTimer_; }
    void SetOnTimer(TNotifyEvent handler);

    // Whether the timer is actually counting: it is not after a failed restart.
    bool Running() const { return timerId_ != 0; }
    // Starts a timer that should run but does not; false if that fails again.
    bool TryRestart() noexcept;

    // Where the timer gets its system timer from: returns a timer id, 0 on failure.
    using Source = std::function<int(QObject& owner, int milliseconds)>;
    void SetSource(Source source) { source_ = std::move(source); }

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    void Update();
    void Stop();

    int interval_ = 1000;
    bool enabled_ = true;
    TNotifyEvent onTimer_;
    int timerId_ = 0;
    Source source_;
};

}  // namespace forms
