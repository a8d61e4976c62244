#pragma once

#include <QEasingCurve>
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <functional>
#include <map>
#include <memory>
#include <vector>

// A clock of delayed calls, repeating timers and tweens that moves only when
// advance() is called. The running game drives it from real time with a
// ClockDriver; tests drive it by hand, so everything timed is deterministic.
// Calls run in the order of their due times (ties in the order they were
// scheduled). An exception from a callback is logged and ends that callback.
class Clock : public QObject
{
    Q_OBJECT
public:
    using CallId = quint64;

    explicit Clock(QObject *parent = nullptr);
    ~Clock() override;

    // The application's main clock: timers, delayed calls and tweens of the UI.
    static Clock &ui();

    qint64 now() const { return m_now; }

    CallId delayedCall(qint64 delayMs, std::function<void()> call);
    // Calls `tick` every interval; repeatCount 0 repeats until cancelled.
    CallId repeat(qint64 intervalMs, std::function<void()> tick, int repeatCount = 0);
    // Calls `update` with the eased progress (0..1) on every advance until the
    // duration has passed, ending with exactly 1; then `done`.
    CallId tween(qint64 durationMs, std::function<void(qreal)> update, std::function<void()> done = {},
                 QEasingCurve easing = QEasingCurve::Linear, qint64 delayMs = 0);

    void cancel(CallId id);
    bool isPending(CallId id) const;
    int pendingCount() const { return int(m_calls.size()); }
    void purge();
    // How long until the clock has work: 0 while a tween runs, else the time
    // to the next due call (a waiting tween's start); -1 with nothing scheduled.
    // Whoever drives the clock may sleep that long.
    qint64 nextWorkIn() const;

    // A paused clock ignores advance(): the board's 2D clock stops while the
    // board is off screen.
    void setPaused(bool paused) { m_paused = paused; }
    bool isPaused() const { return m_paused; }

    void advance(qint64 ms);

    // Called once at the end of every advance() with the new time, however
    // far it went: the application's frames follow the clock this way.
    using AdvanceListener = std::function<void(qint64 now)>;
    CallId addAdvanceListener(AdvanceListener listener);
    void removeAdvanceListener(CallId id);

signals:
    // A call or tween was scheduled: a driver that sleeps wakes for it.
    void scheduled();

private:
    struct Call {
        qint64 due = 0;
        qint64 start = 0;
        qint64 interval = 0; // repeat interval, or tween duration
        int remaining = 0;   // repeats left; 0 means forever
        bool isTween = false;
        std::function<void()> call;
        std::function<void(qreal)> update;
        QEasingCurve easing;
    };

    CallId add(Call call);
    void runTweens(qint64 until);

    std::map<CallId, Call> m_calls;
    std::map<CallId, AdvanceListener> m_advanceListeners;
    CallId m_nextId = 1;
    qint64 m_now = 0;
    bool m_paused = false;
};

// The calls that one owner (a round, a screen) has scheduled; dropping or
// clearing the group cancels all of them, so nothing outlives its owner.
// The group may outlive its clock (a screen waiting on the board's clock as
// the board goes): it then has nothing left to cancel.
class CallGroup
{
public:
    explicit CallGroup(Clock &clock) : m_clock(&clock) {}
    CallGroup(const CallGroup &) = delete;
    CallGroup &operator=(const CallGroup &) = delete;
    ~CallGroup() { cancelAll(); }

    Clock &clock() const { return *m_clock; }
    Clock::CallId delayedCall(qint64 delayMs, std::function<void()> call);
    Clock::CallId repeat(qint64 intervalMs, std::function<void()> tick, int repeatCount = 0);
    Clock::CallId tween(qint64 durationMs, std::function<void(qreal)> update, std::function<void()> done = {},
                        QEasingCurve easing = QEasingCurve::Linear, qint64 delayMs = 0);
    void cancel(Clock::CallId id);
    void cancelAll();
    bool hasPending() const;

private:
    Clock::CallId keep(Clock::CallId id);
    QPointer<Clock> m_clock;
    std::vector<Clock::CallId> m_ids;
};

// Drives a clock from real time on the Qt event loop.
class ClockDriver : public QObject
{
    Q_OBJECT
public:
    explicit ClockDriver(Clock &clock, int intervalMs = 16, QObject *parent = nullptr);
    void start();
    void stop();

private:
    void timerEvent(QTimerEvent *event) override;
    Clock &m_clock;
    int m_interval;
    int m_timerId = 0;
    qint64 m_last = 0;
    QElapsedTimer m_elapsed;
};
