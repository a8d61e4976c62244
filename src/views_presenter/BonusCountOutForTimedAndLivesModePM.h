#pragma once

#include "views_presenter/BonusCountOutPM.h"

// The bonus count-out of a passed Timed + Lives round: first the seconds
// left, one point a tick, then the lives bonus, one point a tick with a heart
// going every five points, then the finalize phase.
class BonusCountOutForTimedAndLivesModePM : public BonusCountOutPM
{
    Q_OBJECT
public:
    using BonusCountOutPM::BonusCountOutPM;

    static constexpr qint64 LIVES_BONUS_COUNT_OUT_TIMER_TICK_INTERVAL = 250;
    static constexpr qint64 LIVES_BONUS_END_DELAY_MS = 850;

    void uiReady() override;

private:
    void countOutLivesBonus();
};
