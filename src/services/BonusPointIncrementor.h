#pragma once

#include "platform/Clock.h"

#include <functional>

// Counts a bonus into the run score one point at a time, 150 ms apart, so the
// score box visibly climbs, and runs an action when the count is over.
class BonusPointIncrementor
{
public:
    static constexpr int TICK_INTERVAL_MS = 150;

    explicit BonusPointIncrementor(Clock &clock = Clock::ui());

    // Starts a count of `count` ticks. A count still running first adds its
    // remaining ticks at once, so no point is lost; its completion is dropped.
    void setup(int count, std::function<void()> tick, std::function<void()> completed = {});
    // Drops a running count without ticking further or completing: the round
    // that started it is gone.
    void cancel();
    bool isCounting() const { return m_remaining > 0; }

private:
    void onTick();

    CallGroup m_calls;
    std::function<void()> m_callback;
    std::function<void()> m_onCompletedCallback;
    int m_remaining = 0;
};
