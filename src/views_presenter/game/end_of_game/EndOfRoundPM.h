#pragma once

#include "model/data/RoundResult.h"
#include "platform/Clock.h"
#include "views_presenter/PresentationModelBase.h"

#include <memory>

class GameView;

// What the phases after a passed round share: the round's record, taken with
// the model change, the game screen's payload, and the waits of the phase,
// which end with it, so a screen left in the middle of a phase runs nothing
// of it later.
class EndOfRoundPM : public PresentationModelBase
{
    Q_OBJECT
public:
    using PresentationModelBase::PresentationModelBase;

    std::optional<QVariantMap> viewData() override;
    void BecomeActive(const QVariant &data = {}) override;
    void removeEventBindings() override;

    bool hasPendingWork() const;

protected:
    GameView *view() const;
    // The runtime's timers and tweens.
    CallGroup &uiCalls() { return m_uiCalls; }
    // Waits on the board's own clock, which runs only while the board renders.
    CallGroup &boardCalls();
    // Hands the record on to the next phase or screen.
    void nextState(const QString &type, const QString &viewName);

    RoundResultPtr m_result;

private:
    CallGroup m_uiCalls{Clock::ui()};
    std::unique_ptr<CallGroup> m_boardCalls;
};
