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
#include "views_presenter/game/gameplay/BaseGameViewPresentationModel.h"

GameView *GameFadeInPM::view() const { return qobject_cast<GameView *>(viewObject()); }

std::optional<QVariantMap> GameFadeInPM::viewData()
{
    return BaseGameViewPresentationModel::roundPayload(controller);
}

void GameFadeInPM::BecomeActive(const QVariant &data) { m_result = data.value<RoundResultPtr>(); }

void GameFadeInPM::uiReady()
{
    GameView *screen = view();
    if (!screen || !m_result || !controller || !screen->beginPhase(QStringLiteral("fadeIn")))
        return;
    const DevedaHexGridStack *board = controller->bgd();
    const int level = controller->mode() ? controller->mode()->level() : 0;
    StageCompleteOverlayMixed *overlay = screen->overlayBonus();
    overlay->setScore(m_result->roundCoins);
    overlay->setTotalScore(board ? board->totalScore() : 0);
    overlay->setBonus(m_result->bonusCoins);
    overlay->setLevel(level);
    overlay->setFoundWords(m_result->scoredWordCount);
    overlay->setTotalWords(board ? board->totalPlacedWords() : 0);
    screen->showOverlay();
    screen->setOverlayOpacity(0);
    SoundManager::instance().playSound(SoundManager::keyFor(QStringLiteral("stageEnd")));
    Settings &settings = GameController::currentProfileSettings();
    settings.setGamesPlayedCount(settings.gamesPlayedCount() + 1);

    screen->boardCalls().delayedCall(BURST_DELAY_MS, [screen] {
        if (auto *board = qobject_cast<ZaviruDorIroz3O *>(screen->board()))
            board->addLastWordSymbolParticle(-1, -1, int(board->getUIScaleFactor()), true);
    });
    const RoundResultPtr result = m_result;
    screen->uiCalls().tween(
        FADE_IN_MS, [screen](qreal p) { screen->setOverlayOpacity(p); },
        [this, screen, result] {
            screen->boardCalls().delayedCall(qint64(GameController::STAGE_COMPLETED_SPARCLES_ANIMATION_ENDED_DELAY * 1000),
                                             [this, result] {
                                                 dispatch(ChangeViewEvent(ChangeViewEvent::CHANGE_MODEL,
                                                                          Constants::GameView_BonusCountOutName,
                                                                          QVariant::fromValue(result)));
                                             });
        });
}
