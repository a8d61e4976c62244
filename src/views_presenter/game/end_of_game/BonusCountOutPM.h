#pragma once

#include "model/data/RoundResult.h"
#include "views_presenter/PresentationModelBase.h"

class GameView;

// The bonus count-out of a passed Train round: moves the round's bonus into
// the run's score one point a tick (Train has none: one silent tick), then
// hands over to the finalize phase.
class BonusCountOutPM : public PresentationModelBase
{
    Q_OBJECT
public:
    using PresentationModelBase::PresentationModelBase;

    static constexpr qint64 COUNT_OUT_TIMER_TICK_INTERVAL = 150;

    std::optional<QVariantMap> viewData() override;
    void BecomeActive(const QVariant &data = {}) override;
    void uiReady() override;

protected:
    GameView *view() const;
    // Ticks `count` times (at least once), then calls `done` right after the
    // last tick.
    void countOut(qint64 intervalMs, int count, std::function<void()> tick, std::function<void()> done);
    void finish();
    // One point into the score box, with its clink; a bonus point also
    // leaves the overlay's bonus.
    void countPoint();
    void countBonusPoint();
    void addToRunTotal(int points);

    RoundResultPtr m_result;
};
