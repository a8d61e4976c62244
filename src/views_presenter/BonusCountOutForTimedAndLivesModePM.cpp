/*
 * Moves the bonus of a passed round into the shown score in two chained steps. uiReady counts out
 * the seconds bonus, and its last tick calls countOutLivesBonus, whose last tick schedules finish.
 * Each step raises the controller's total by the whole amount at the start, while the screen
 * catches up one point a tick.
 */
#include "views_presenter/BonusCountOutForTimedAndLivesModePM.h"

#include "controller/GameController.h"
#include "model/TimedPlusLivesMode.h"
#include "services/SoundManager.h"
#include "views/GameView.h"
#include "views/components/StageCompleteOverlayMixed.h"

void BonusCountOutForTimedAndLivesModePM::uiReady()
{
    GameView *screen = view();
    if (!screen || !m_result || !controller || !screen->beginPhase(QStringLiteral("countOut")))
        return;
    const int b = m_result->bonusCoins;
    const auto *mode = qobject_cast<TimedPlusLivesMode *>(controller->mode());
    const int roundSeconds = mode ? mode->gameTime() : 0;
    countOut(
        COUNT_OUT_TIMER_TICK_INTERVAL, b,
        [screen, b, roundSeconds](int done) {
            // A zero bonus still gets one tick, which must leave the score alone and only lets the
            // chain go on.
            if (b <= 0)
                return;
            screen->setScore(screen->score() + 1);
            // With b = 12 the first tick shows 11 and the twelfth shows 0.
            screen->setTimeLeft(b - done, roundSeconds);
            screen->overlayBonus()->setBonus(screen->overlayBonus()->bonus() - 1);
            SoundManager::instance().playSound(SoundManager::keyFor(QStringLiteral("clink")));
        },
        [this] { countOutLivesBonus(); });
    if (b > 0)
        controller->setTotalScore(controller->totalScore() + b);
}

void BonusCountOutForTimedAndLivesModePM::countOutLivesBonus()
{
    GameView *screen = view();
    if (!screen)
        return;
    screen->setTimeLeft(0, 0);
    const int lives = m_result->livesBonusCoins;
    // At five points a heart, 15 points start with 3 hearts, and ticks 5, 10 and 15 leave 2, 1 and
    // 0.
    const int hearts = std::max(lives / TimedPlusLivesMode::LIVES_BONUS, 0);
    countOut(
        LIVES_BONUS_COUNT_OUT_TIMER_TICK_INTERVAL, lives,
        [screen, lives, hearts](int done) {
            if (lives <= 0)
                return;
            screen->setScore(screen->score() + 1);
            if (done % TimedPlusLivesMode::LIVES_BONUS == 0) {
                screen->setLives(hearts - done / TimedPlusLivesMode::LIVES_BONUS);
                SoundManager::instance().playSound(SoundManager::keyFor(QStringLiteral("bonusTileWon")));
            }
        },
        [this, screen, lives] {
            // Without a lives bonus the delay is 0, as there is no last heart to show.
            screen->boardCalls().delayedCall(lives > 0 ? LIVES_BONUS_END_DELAY_MS : 0, [this] { finish(); });
        });
    if (lives > 0)
        controller->setTotalScore(controller->totalScore() + lives);
}
