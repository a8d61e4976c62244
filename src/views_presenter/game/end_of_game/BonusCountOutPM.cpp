/*
 * Moves a round's bonus into the score box in timed single points, then asks for the fade-out
 * phase. The counting helper is general: it takes what to do at each tick and at the end, so a
 * derived class can chain several counts. The controller's total is raised in one go when counting
 * starts, separately from the displayed score.
 */
#include "views_presenter/game/end_of_game/BonusCountOutPM.h"

#include "controller/GameController.h"
#include "events/ChangeViewEvent.h"
#include "model/Constants.h"
#include "services/SoundManager.h"
#include "views/GameView.h"
#include "views/components/BoardScore.h"
#include "views/components/StageCompleteOverlayMixed.h"

void BonusCountOutPM::countOut(qint64 intervalMs, int count, std::function<void()> tick, std::function<void()> done)
{
    GameView *screen = view();
    if (!screen)
        return;
    // A count of 0 or less still makes one tick, so the phase always has a call from which to
    // finish.
    const int ticks = std::max(count, 1);
    // Shared ownership keeps the counter alive after this method returns and lets copies of the
    // callback count together.
    auto ticked = std::make_shared<int>(0);
    uiCalls().repeat(
        intervalMs,
        [ticks, ticked, counted = count > 0, tick = std::move(tick), done = std::move(done)] {
            ++*ticked;
            if (counted && tick)
                tick();
            // With a count of 3, the third call runs tick and then done, so done sees the last
            // point already moved.
            if (*ticked == ticks && done)
                done();
        },
        ticks);
}

void BonusCountOutPM::finish()
{
    nextState(ChangeViewEvent::CHANGE_MODEL, Constants::GameView_FadeOutName);
}

void BonusCountOutPM::uiReady()
{
    GameView *screen = view();
    if (!screen || !m_result || !controller || !screen->beginPhase(QStringLiteral("countOut")))
        return;
    const int b = m_result->bonusCoins;
    countOut(COUNT_OUT_TIMER_TICK_INTERVAL, b, [this] { countBonusPoint(); }, [this] { finish(); });
    addToRunTotal(b);
}

void BonusCountOutPM::countBonusPoint()
{
    GameView *screen = view();
    // One point changes sides: a bonus of 12 and a score of 340 become 11 and 341.
    screen->overlayBonus()->setBonus(screen->overlayBonus()->bonus() - 1);
    countPoint();
}

void BonusCountOutPM::countPoint()
{
    BoardScore *score = view()->scoreDisplay();
    score->setScore(score->score() + 1);
    SoundManager::instance().playSound(SoundManager::keyFor(QStringLiteral("clink")));
}

void BonusCountOutPM::addToRunTotal(int points)
{
    // The score box is no longer bound to the total: it rises tick by tick.
    if (points > 0)
        controller->setTotalScore(controller->totalScore() + points);
}
