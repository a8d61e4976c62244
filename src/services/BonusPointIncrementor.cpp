/*
 * Runs a counted series of timed ticks, then a completion action, with one count active at a time.
 */
#include "services/BonusPointIncrementor.h"

BonusPointIncrementor::BonusPointIncrementor(Clock &clock)
    : m_calls(clock)
{
}

void BonusPointIncrementor::setup(int count, std::function<void()> tick, std::function<void()> completed)
{
    if (m_remaining > 0) {
        // Moved out first, because cancel clears the callback and the remaining number that the
        // loop below needs.
        const auto earlierTick = std::move(m_callback);
        const int left = m_remaining;
        cancel();
        if (earlierTick) {
            for (int i = 0; i < left; ++i)
                earlierTick();
        }
    }
    m_callback = std::move(tick);
    m_onCompletedCallback = std::move(completed);
    m_remaining = count;
    if (count > 0)
        m_calls.repeat(TICK_INTERVAL_MS, [this] { onTick(); }, count);
}

void BonusPointIncrementor::cancel()
{
    m_calls.cancelAll();
    m_remaining = 0;
    m_callback = {};
    m_onCompletedCallback = {};
}

void BonusPointIncrementor::onTick()
{
    --m_remaining;
    if (m_callback)
        m_callback();
    if (m_remaining > 0)
        return;
    // Both callbacks are cleared before completion runs, so it may call setup for a new count
    // without having that wiped afterwards.
    const auto completed = std::move(m_onCompletedCallback);
    m_callback = {};
    m_onCompletedCallback = {};
    if (completed)
        completed();
}
