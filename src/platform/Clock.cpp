/*
 * Keeps scheduled calls in one map by id and runs them as advance() moves the time. delayedCall(),
 * repeat() and tween() each fill in a Call and hand it to add(), which announces it with a signal.
 * advance() steps from one due time to the next, brings the running tweens up to each step and
 * ends with the listeners. Call groups remember the ids they scheduled so that they can cancel
 * them together, and the driver turns elapsed real time into advance() calls. Callbacks may change
 * the map, so entries are looked up again by id after one has run.
 */
#include "platform/Clock.h"

#include "platform/EventDispatcher.h"

#include <QTimerEvent>
#include <algorithm>

Clock::Clock(QObject *parent) : QObject(parent) {}
Clock::~Clock() = default;

Clock &Clock::ui()
{
    static Clock clock;
    return clock;
}

Clock::CallId Clock::add(Call call)
{
    const CallId id = m_nextId++;
    m_calls.emplace(id, std::move(call));
    // Sent once the call is in the map, so a slot that asks nextWorkIn() already sees it counted.
    emit scheduled();
    return id;
}

Clock::CallId Clock::delayedCall(qint64 delayMs, std::function<void()> call)
{
    // A delay of zero or less is due at the current time but still waits for an advance();
    // advance(0) is enough.
    Call c;
    c.due = m_now + std::max<qint64>(0, delayMs);
    c.remaining = 1;
    c.call = std::move(call);
    return add(std::move(c));
}

Clock::CallId Clock::repeat(qint64 intervalMs, std::function<void()> tick, int repeatCount)
{
    Call c;
    // advance() takes an interval above zero as the mark of a repeating call; with 0 the tick
    // would run once and be erased.
    c.interval = std::max<qint64>(1, intervalMs);
    c.due = m_now + c.interval;
    c.remaining = repeatCount;
    c.call = std::move(tick);
    return add(std::move(c));
}

Clock::CallId Clock::tween(qint64 durationMs, std::function<void(qreal)> update, std::function<void()> done,
                           QEasingCurve easing, qint64 delayMs)
{
    Call c;
    c.isTween = true;
    // The delay moves the whole span: at time 100, a delay of 50 and a duration of 200 give start
    // 150 and due 350. With a duration of zero both are equal, and the tween gets a single update
    // with 1.
    c.start = m_now + std::max<qint64>(0, delayMs);
    c.interval = std::max<qint64>(0, durationMs);
    c.due = c.start + c.interval;
    c.update = std::move(update);
    c.call = std::move(done);
    c.easing = easing;
    return add(std::move(c));
}

void Clock::cancel(CallId id) { m_calls.erase(id); }

bool Clock::isPending(CallId id) const { return m_calls.count(id) != 0; }

void Clock::purge() { m_calls.clear(); }

qint64 Clock::nextWorkIn() const
{
    qint64 next = -1;
    for (const auto &[id, c] : m_calls) {
        // At time 100, a call due at 130 and a tween starting at 120 give 20.
        const qint64 at = c.isTween ? c.start : c.due;
        if (c.isTween && at <= m_now)
            return 0;
        const qint64 in = std::max<qint64>(0, at - m_now);
        if (next < 0 || in < next)
            next = in;
    }
    return next;
}

void Clock::advance(qint64 ms)
{
    if (m_paused || ms < 0)
        return;
    const qint64 target = m_now + ms;
    // Fire everything that falls due up to the target in due order; a call may
    // schedule or cancel others, so look again after each one.
    for (;;) {
        auto next = m_calls.end();
        for (auto it = m_calls.begin(); it != m_calls.end(); ++it) {
            if (it->second.due <= target && (next == m_calls.end() || it->second.due < next->second.due))
                next = it;
        }
        if (next == m_calls.end())
            break;
        const CallId id = next->first;
        Call &c = next->second;
        // The clock stands at the due time while callbacks run: with a target of 100, a call due
        // at 40 that schedules another 30 later gets it at 70, within this same advance().
        m_now = std::max(m_now, c.due);
        runTweens(m_now);
        // A tween update may have cancelled this very call.
        if (!m_calls.count(id))
            continue;
        Call &due = m_calls.at(id);
        // Copied out because the entry may be erased before the callback runs, or by the callback
        // itself.
        std::function<void()> fn = due.call;
        if (due.isTween) {
            auto update = due.update;
            m_calls.erase(id);
            if (update)
                EventDispatcher::guarded(QStringLiteral("tween"), [&] { update(1.0); });
        } else if (due.interval > 0 && due.remaining != 1) {
            // A count of 3 goes to 2, then 1, and the third tick takes the erasing branch; 0 is
            // never counted down.
            if (due.remaining > 1)
                --due.remaining;
            // Counting from the due time instead of the target keeps ticks evenly spaced: from
            // time 0, an interval of 16 and advance(50) tick at 16, 32 and 48.
            due.due += due.interval;
        } else {
            m_calls.erase(id);
        }
        if (fn)
            EventDispatcher::guarded(QStringLiteral("timer"), fn);
    }
    m_now = target;
    runTweens(m_now);
    // Listeners may add or remove others: one removed meanwhile is skipped, one added waits for
    // the next advance().
    const auto listeners = m_advanceListeners;
    for (const auto &entry : listeners) {
        if (m_advanceListeners.count(entry.first))
            EventDispatcher::guarded(QStringLiteral("frame"),
                                     [&listener = entry.second, now = m_now] { listener(now); });
    }
}

Clock::CallId Clock::addAdvanceListener(AdvanceListener listener)
{
    const CallId id = m_nextId++;
    m_advanceListeners.emplace(id, std::move(listener));
    return id;
}

void Clock::removeAdvanceListener(CallId id) { m_advanceListeners.erase(id); }

// Collects the ids first because an update may change the map. A tween that has reached its due
// time is left to advance(), which sends the closing 1.
void Clock::runTweens(qint64 until)
{
    std::vector<CallId> active;
    for (const auto &[id, c] : m_calls) {
        if (c.isTween && c.start <= until && c.due > until)
            active.push_back(id);
    }
    for (CallId id : active) {
        const auto it = m_calls.find(id);
        if (it == m_calls.end())
            continue;
        const Call &c = it->second;
        // Started at 100 with a duration of 200, a tween at 150 has progress 0.25 before easing.
        const qreal progress = c.interval > 0 ? qreal(until - c.start) / qreal(c.interval) : 1.0;
        auto update = c.update;
        const qreal eased = c.easing.valueForProgress(progress);
        if (update)
            EventDispatcher::guarded(QStringLiteral("tween"), [&] { update(eased); });
    }
}

Clock::CallId CallGroup::keep(Clock::CallId id)
{
    if (!m_clock)
        return 0;
    // Ids of finished calls are dropped at each new one, so the list of a long-lived group does
    // not keep growing.
    m_ids.erase(std::remove_if(m_ids.begin(), m_ids.end(), [this](Clock::CallId i) { return !m_clock->isPending(i); }),
                m_ids.end());
    m_ids.push_back(id);
    return id;
}

Clock::CallId CallGroup::delayedCall(qint64 delayMs, std::function<void()> call)
{
    if (!m_clock)
        return 0;
    return keep(m_clock->delayedCall(delayMs, std::move(call)));
}

Clock::CallId CallGroup::repeat(qint64 intervalMs, std::function<void()> tick, int repeatCount)
{
    if (!m_clock)
        return 0;
    return keep(m_clock->repeat(intervalMs, std::move(tick), repeatCount));
}

Clock::CallId CallGroup::tween(qint64 durationMs, std::function<void(qreal)> update, std::function<void()> done,
                               QEasingCurve easing, qint64 delayMs)
{
    if (!m_clock)
        return 0;
    return keep(m_clock->tween(durationMs, std::move(update), std::move(done), easing, delayMs));
}

void CallGroup::cancel(Clock::CallId id)
{
    if (m_clock)
        m_clock->cancel(id);
    m_ids.erase(std::remove(m_ids.begin(), m_ids.end(), id), m_ids.end());
}

void CallGroup::cancelAll()
{
    // The list is emptied first, so anything scheduled through the group while the old calls are
    // destroyed is kept.
    const auto ids = std::exchange(m_ids, {});
    if (!m_clock)
        return;
    for (Clock::CallId id : ids)
        m_clock->cancel(id);
}

bool CallGroup::hasPending() const
{
    return m_clock &&
           std::any_of(m_ids.begin(), m_ids.end(), [this](Clock::CallId i) { return m_clock->isPending(i); });
}

ClockDriver::ClockDriver(Clock &clock, int intervalMs, QObject *parent)
    : QObject(parent), m_clock(clock), m_interval(intervalMs)
{
}

void ClockDriver::start()
{
    if (m_timerId)
        return;
    // Measuring restarts from zero, so the time spent stopped never reaches the clock.
    m_elapsed.start();
    m_last = 0;
    m_timerId = startTimer(m_interval, Qt::PreciseTimer);
}

void ClockDriver::stop()
{
    if (m_timerId)
        killTimer(m_timerId);
    m_timerId = 0;
}

void ClockDriver::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_timerId)
        return QObject::timerEvent(event);
    const qint64 now = m_elapsed.elapsed();
    // Passes the time really elapsed: ticks at 16 and 50 ms advance by 16 and 34. A paused clock
    // ignores its share, which is not made up later.
    m_clock.advance(now - m_last);
    m_last = now;
}
