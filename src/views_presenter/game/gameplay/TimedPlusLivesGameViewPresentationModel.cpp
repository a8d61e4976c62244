/*
 * Adds a countdown and lives to the shared play phase. The mode's ticks refresh the timer bar and
 * the warning sound, and its lost lives update the hearts. A run can end in two ways, through the
 * controller's round over or the mode's game over; both handlers go through claimRoundEnd, so the
 * first to arrive decides whether the fade-in or the review follows.
 */
#include "views_presenter/game/gameplay/TimedPlusLivesGameViewPresentationModel.h"

#include "app/MobileGameApp.h"
#include "controller/GameController.h"
#include "model/TimedPlusLivesMode.h"
#include "services/SoundManager.h"
#include "views/GameView.h"
#include "views/components/HeartStack.h"
#include "views/components/TimerBar.h"

#include <algorithm>

namespace {

// Comes to 5.3 seconds. The ticking sound and the bar's warning share this limit, so they cannot
// disagree.
constexpr double warningSeconds = TimedPlusLivesGameViewPresentationModel::START_LAST_SECONDS_TIME_SECONDS_REMAIN + 0.3;

} // namespace

// Null without a controller or when another mode is set, so each use checks it.
TimedPlusLivesMode *TimedPlusLivesGameViewPresentationModel::mode() const
{
    return controller ? qobject_cast<TimedPlusLivesMode *>(controller->mode()) : nullptr;
}

QString TimedPlusLivesGameViewPresentationModel::playState() const { return GameView::TIMED_PLUS_LIVES_STATE; }

void TimedPlusLivesGameViewPresentationModel::setupEventBindings()
{
    // The base clears the ended flag and binds the shared events. The listeners below join the
    // same group, so the base's removeEventBindings releases them too.
    BaseGameViewPresentationModel::setupEventBindings();
    TimedPlusLivesMode *timed = mode();
    if (!timed || !view())
        return;
    m_listeners.listen(*timed, TimedPlusLivesMode::GAME_TIMER_TICK, [this](Event &) { handleGameTimer(); });
    m_listeners.listen(*timed, AbstractGameMode::GAME_OVER, [this](Event &) { handleGameOver(); });
    m_listeners.listen(*timed, TimedPlusLivesMode::LIFE_LOST, [this](Event &) { handleLifeLost(); });
}

void TimedPlusLivesGameViewPresentationModel::uiReady()
{
    BaseGameViewPresentationModel::uiReady();
    showTimeLeft();
}

void TimedPlusLivesGameViewPresentationModel::handleLifeLost()
{
    // A run lost on lives ends at -1; the hearts show none.
    if (TimedPlusLivesMode *timed = mode(); timed && view())
        view()->grpHearts()->setCount(std::max(timed->lives(), 0));
}

// Called first when the player leaves, so the countdown cannot run out during the exit.
void TimedPlusLivesGameViewPresentationModel::stopModeTimer()
{
    if (TimedPlusLivesMode *timed = mode())
        timed->setTimerStopped(true);
}

// Extends the shared record with the lives bonus, which getTotalCoins then includes.
RoundResultPtr TimedPlusLivesGameViewPresentationModel::roundResult()
{
    RoundResultPtr result = BaseGameViewPresentationModel::roundResult();
    if (TimedPlusLivesMode *timed = mode())
        result->livesBonusCoins = timed->livesBonus();
    return result;
}

// With 300 total, 50 bonus and 20 lives coins the candidate is 370.
int TimedPlusLivesGameViewPresentationModel::getTotalCoins(const RoundResult &result) const
{
    return result.totalCoins + result.bonusCoins + result.livesBonusCoins;
}

void TimedPlusLivesGameViewPresentationModel::handleRoundOver()
{
    if (!claimRoundEnd())
        return;
    RoundResultPtr result = roundResult();
    if (TimedPlusLivesMode *timed = mode())
        timed->setGameOver(false);
    result->gameOver = false;
    raiseTodaysBest(getTotalCoins(*result));
    addCoins(result->totalRoundCoins());
    fadeDeselectButton();
    goToFadeIn(result);
}

// Ends the run on the mode's signal. Today's best is raised with the bonuses included, but only
// totalCoins is added to the profile.
void TimedPlusLivesGameViewPresentationModel::handleGameOver()
{
    if (!claimRoundEnd())
        return;
    // The run is over: no tap may finish a term during the wait below.
    controller->pauseGame();
    RoundResultPtr result = roundResult();
    result->gameOver = true;
    if (TimedPlusLivesMode *timed = mode())
        timed->setGameOver(true);
    raiseTodaysBest(getTotalCoins(*result));
    // Each passed round of the run has added its own coins already.
    addCoins(result->totalCoins);
    goToReviewAfterDelay(result);
}

void TimedPlusLivesGameViewPresentationModel::handleGameTimer()
{
    TimedPlusLivesMode *timed = mode();
    if (!timed)
        return;
    const qint64 now = MobileGameApp::runtimeMs();
    // Ticks may come faster than once a second, so the sound needs more than 1000 ms since the
    // last one: after a sound at 10000, a tick at 10900 is silent and one at 11001 sounds.
    if (timed->timeRemaining < warningSeconds && now - m_tickStartTime > 1000) {
        m_tickStartTime = now;
        SoundManager::instance().playSound(SoundManager::keyFor(QStringLiteral("timertick")));
    }
    showTimeLeft();
}

void TimedPlusLivesGameViewPresentationModel::showTimeLeft()
{
    TimedPlusLivesMode *timed = mode();
    GameView *screen = view();
    if (!timed || !screen)
        return;
    // A round of no time shows an empty bar rather than dividing by zero.
    const int roundSeconds = timed->gameTime();
    TimerBar *bar = screen->barTimer();
    // The bar takes a percentage, so a full round's time left gives 100.
    bar->setProgress(roundSeconds > 0 ? timed->timeRemaining / roundSeconds * 100 : 0);
    bar->setWarning(timed->timeRemaining < warningSeconds);
}
