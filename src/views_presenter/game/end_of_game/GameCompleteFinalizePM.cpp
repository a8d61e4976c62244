#include "views_presenter/game/end_of_game/GameCompleteFinalizePM.h"

#include "events/ChangeViewEvent.h"
#include "model/Constants.h"
#include "views/GameView.h"
#include "views_presenter/game/gameplay/BaseGameViewPresentationModel.h"

GameView *GameCompleteFinalizePM::view() const { return qobject_cast<GameView *>(viewObject()); }

std::optional<QVariantMap> GameCompleteFinalizePM::viewData()
{
    return BaseGameViewPresentationModel::roundPayload(controller);
}

void GameCompleteFinalizePM::BecomeActive(const QVariant &data) { m_result = data.value<RoundResultPtr>(); }

void GameCompleteFinalizePM::uiReady()
{
    GameView *screen = view();
    if (!screen || !m_result || !screen->beginPhase(QStringLiteral("finalize")))
        return;
    screen->setOverlayOpacity(1);
    screen->uiCalls().tween(
        OVERLAY_FADE_OUT_MS, [screen](qreal p) { screen->setOverlayOpacity(1 - p); },
        [screen] { screen->hideOverlay(); });
    dispatch(ChangeViewEvent(ChangeViewEvent::CHANGE_VIEW, Constants::ReviewViewName, QVariant::fromValue(m_result)));
}
