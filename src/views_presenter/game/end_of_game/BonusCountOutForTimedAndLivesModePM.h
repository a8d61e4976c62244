#pragma once

#include "views_presenter/game/end_of_game/BonusCountOutPM.h"

// The bonus count-out of a passed Timed + Lives round: first the seconds
// left, one point a tick while the timer bar empties in equal steps, then the
// lives bonus, one point a tick with a heart going every five points, then
// the finalize phase.
class BonusCountOutForTimedAndLivesModePM : public BonusCountOutPM
{
    Q_OBJECT
public:
    using BonusCountOutPM::BonusCountOutPM;

    static constexpr qint64 LIVES_BONUS_COUNT_OUT_TIMER_TICK_INTERVAL = 250;
    static constexpr qint64 LIVES_BONUS_END_DELAY_MS = 850;

    void uiReady() override;

private:
    void handleTimerBonusTimerTick();
    void handleTimerBonusComplete();
    void handleLivesTimerTick();
    void handleLivesTimerComplete();
    void animateHeartLost();

    // Percentage points of the timer bar per tick of the time bonus.
    double m_timerCountDownStep = 0;
    // Ticks of the lives bonus since the last heart went.
    int m_livesBonusPointCount = 0;
};
