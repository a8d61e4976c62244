#pragma once

#include "views_presenter/game/end_of_game/EndOfRoundPM.h"

#include <functional>

// The bonus count-out of a passed Train round: moves the round's bonus into
// the run's score one point a tick (Train has none: one silent tick), then
// hands over to the finalize phase.
class BonusCountOutPM : public EndOfRoundPM
{
    Q_OBJECT
public:
    using EndOfRoundPM::EndOfRoundPM;

    static constexpr qint64 COUNT_OUT_TIMER_TICK_INTERVAL = 150;

    void uiReady() override;

protected:
    // Ticks `count` times, calling `tick`, then `done` right after the last
    // tick. Without a count it ticks once, silently.
    void countOut(qint64 intervalMs, int count, std::function<void()> tick, std::function<void()> done);
    void finish();
    // One point into the score box, with its clink; a bonus point also
    // leaves the overlay's bonus.
    void countPoint();
    void countBonusPoint();
    void addToRunTotal(int points);
};
