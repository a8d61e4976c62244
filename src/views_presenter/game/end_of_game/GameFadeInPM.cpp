/*
 * Starts the end of a passed round on the game screen: fills the stage-complete overlay from the
 * round's record and the board, then fades it in. uiReady puts the fade on the runtime's clock and
 * the burst on the board's clock; the end of the fade calls handleEffectEnd, which waits once more
 * and then passes the record on.
 */
#include "views_presenter/game/end_of_game/GameFadeInPM.h"

#include "controller/GameController.h"
#include "events/ChangeViewEvent.h"
#include "model/AbstractGameMode.h"
#include "model/Constants.h"
#include "model/DevedaHexGridStack.h"
#include "model/Settings.h"
#include "services/SoundManager.h"
#include "views/GameView.h"
#include "views/board/ZaviruDorIroz3O.h"
#include "views/components/StageCompleteOverlayMixed.h"

void GameFadeInPM::uiReady()
{
    GameView *screen = view();
    // beginPhase comes last, so the phase is not begun without a record or controller, and a
    // refused phase leaves the games count alone.
    if (!screen || !m_result || !controller || !screen->beginPhase(QStringLiteral("fadeIn")))
        return;
    fillOverlay();
    screen->showOverlay();
    // Zero opacity first, so the tween starts from an invisible overlay.
    screen->setOverlayOpacity(0);
    SoundManager::instance().playSound(SoundManager::keyFor(QStringLiteral("stageEnd")));
    Settings &settings = GameController::currentProfileSettings();
    settings.setGamesPlayedCount(settings.gamesPlayedCount() + 1);

    boardCalls().delayedCall(BURST_DELAY_MS, [screen] {
        if (auto *board = qobject_cast<ZaviruDorIroz3O *>(screen->board()))
            board->addLastWordSymbolParticle(-1, -1, int(board->getUIScaleFactor()), true);
    });
    uiCalls().tween(
        FADE_IN_MS, [screen](qreal p) { screen->setOverlayOpacity(p); }, [this] { handleEffectEnd(); });
}

void GameFadeInPM::fillOverlay()
{
    const DevedaHexGridStack *board = controller->bgd();
    StageCompleteOverlayMixed *overlay = view()->overlayBonus();
    overlay->setScore(m_result->roundCoins);
    overlay->setTotalScore(board ? board->totalScore() : 0);
    overlay->setBonus(m_result->bonusCoins);
    overlay->setLevel(controller->mode() ? controller->mode()->level() : 0);
    // Not the length of the found list: roundResult may have appended an unfinished term to that.
    overlay->setFoundWords(m_result->scoredWordCount);
    overlay->setTotalWords(board ? board->totalPlacedWords() : 0);
}

void GameFadeInPM::handleEffectEnd()
{
    // The burst's sparkles play out before the count-out begins.
    boardCalls().delayedCall(qint64(GameController::STAGE_COMPLETED_SPARCLES_ANIMATION_ENDED_DELAY * 1000), [this] {
        nextState(ChangeViewEvent::CHANGE_MODEL, Constants::GameView_BonusCountOutName);
    });
}
