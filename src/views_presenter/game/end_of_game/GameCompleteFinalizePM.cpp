#include "views_presenter/game/end_of_game/GameCompleteFinalizePM.h"

#include "events/ChangeViewEvent.h"
#include "model/Constants.h"
#include "views/GameView.h"

void GameCompleteFinalizePM::uiReady()
{
    GameView *screen = view();
    if (!screen || !m_result || !screen->beginPhase(QStringLiteral("finalize")))
        return;
    screen->setOverlayOpacity(1);
    // The fade outlives this phase: the review covers the screen at once.
    screen->uiCalls().tween(
        OVERLAY_FADE_OUT_MS, [screen](qreal p) { screen->setOverlayOpacity(1 - p); },
        [screen] { screen->hideOverlay(); });
    nextState(ChangeViewEvent::CHANGE_VIEW, Constants::ReviewViewName);
}
