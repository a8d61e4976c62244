/*
 * Counts a passed round's two bonuses into the score box, one after the other. The time bonus runs
 * first and drains the timer bar; its completion starts the lives bonus, which takes hearts away;
 * that completion leads to the next phase after a short wait. Each stage adds its whole amount to
 * the run total at once, while the displayed score catches up tick by tick.
 */
#include "views_presenter/game/end_of_game/BonusCountOutForTimedAndLivesModePM.h"

#include "controller/GameController.h"
#include "model/TimedPlusLivesMode.h"
#include "services/SoundManager.h"
#include "views/GameView.h"
#include "views/components/HeartStack.h"
#include "views/components/StageCompleteOverlayMixed.h"
#include "views/components/TimerBar.h"

void BonusCountOutForTimedAndLivesModePM::uiReady()
{
    GameView *screen = view();
    if (!screen || !m_result || !controller || !screen->beginPhase(QStringLiteral("countOut")))
        return;
    // With 20 bonus points and the bar at 60, each tick takes 3.
    const int b = m_result->bonusCoins;
    // b equal steps empty the bar; without a time bonus no tick takes one.
    m_timerCountDownStep = b > 0 ? screen->barTimer()->progress() / b : 0;
    countOut(COUNT_OUT_TIMER_TICK_INTERVAL, b, [this] { handleTimerBonusTimerTick(); },
             [this] { handleTimerBonusComplete(); });
    addToRunTotal(b);
}

void BonusCountOutForTimedAndLivesModePM::handleTimerBonusTimerTick()
{
    countBonusPoint();
    TimerBar *bar = view()->barTimer();
    bar->setProgress(bar->progress() - m_timerCountDownStep);
}

void BonusCountOutForTimedAndLivesModePM::handleTimerBonusComplete()
{
    if (!view())
        return;
    const int lives = m_result->livesBonusCoins;
    // Restarted for each count-out, so the first heart goes after a full set of points. A lives
    // bonus of 10 takes hearts at ticks 5 and 10; a bonus of 0 makes one silent tick and moves on.
    m_livesBonusPointCount = 0;
    countOut(LIVES_BONUS_COUNT_OUT_TIMER_TICK_INTERVAL, lives, [this] { handleLivesTimerTick(); },
             [this] { handleLivesTimerComplete(); });
    addToRunTotal(lives);
}

void BonusCountOutForTimedAndLivesModePM::handleLivesTimerTick()
{
    StageCompleteOverlayMixed *overlay = view()->overlayBonus();
    overlay->setLivesBonus(overlay->livesBonus() - 1);
    countPoint();
    if (++m_livesBonusPointCount >= TimedPlusLivesMode::LIVES_BONUS) {
        animateHeartLost();
        m_livesBonusPointCount = 0;
    }
}

void BonusCountOutForTimedAndLivesModePM::animateHeartLost()
{
    SoundManager::instance().playSound(SoundManager::keyFor(QStringLiteral("bonusTileWon")));
    HeartStack *hearts = view()->grpHearts();
    // Clamped at zero, so the stack never gets a negative count.
    hearts->setCount(std::max(hearts->count() - 1, 0));
}

void BonusCountOutForTimedAndLivesModePM::handleLivesTimerComplete()
{
    GameView *screen = view();
    if (!screen)
        return;
    // Sets the bar exactly to empty: repeated subtraction of a fractional step can leave a
    // remainder, and without a time bonus no tick moved it.
    screen->barTimer()->setProgress(0);
    // With hearts gone, their removal plays out before the review comes.
    const qint64 delay = m_result->livesBonusCoins > 0 ? LIVES_BONUS_END_DELAY_MS : 0;
    boardCalls().delayedCall(delay, [this] { finish(); });
}
