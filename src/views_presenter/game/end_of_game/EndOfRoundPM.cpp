/*
 * Holds what the phases after a round share: the round's result, passed in on activation and
 * passed on with the next view change, and two groups of delayed calls. One group is for the
 * interface, the other follows the clock of the screen's board. Unbinding drops both.
 */
#include "views_presenter/game/end_of_game/EndOfRoundPM.h"

#include "events/ChangeViewEvent.h"
#include "views/GameView.h"
#include "views_presenter/game/gameplay/BaseGameViewPresentationModel.h"

GameView *EndOfRoundPM::view() const { return qobject_cast<GameView *>(viewObject()); }

std::optional<QVariantMap> EndOfRoundPM::viewData() { return BaseGameViewPresentationModel::roundPayload(controller); }

// Data of another type gives a null result, which phases must check before use.
void EndOfRoundPM::BecomeActive(const QVariant &data) { m_result = data.value<RoundResultPtr>(); }

void EndOfRoundPM::removeEventBindings()
{
    m_uiCalls.cancelAll();
    m_boardCalls.reset();
}

CallGroup &EndOfRoundPM::boardCalls()
{
    GameView *screen = view();
    Clock &clock = screen ? screen->boardCalls().clock() : Clock::ui();
    // Rebuilt when the screen's clock is a different object, so callers should fetch the group
    // anew instead of keeping the reference.
    if (!m_boardCalls || &m_boardCalls->clock() != &clock)
        m_boardCalls = std::make_unique<CallGroup>(clock);
    return *m_boardCalls;
}

bool EndOfRoundPM::hasPendingWork() const
{
    return m_uiCalls.hasPending() || (m_boardCalls && m_boardCalls->hasPending());
}

void EndOfRoundPM::nextState(const QString &type, const QString &viewName)
{
    dispatch(ChangeViewEvent(type, viewName, QVariant::fromValue(m_result)));
}
