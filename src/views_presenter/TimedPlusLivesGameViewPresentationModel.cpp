/*
 * Drives the play phase of a round that has both a clock and lives, on top of the mixed game's
 * behaviour. Events from the mode update the time and hearts or end the run. A finished round and
 * a lost run both take a result, raise today's best and credit the profile, but then part: one
 * goes at once to the fade-in phase, the other waits and goes to the review.
 */
#include "views_presenter/TimedPlusLivesGameViewPresentationModel.h"

#include "app/MobileGameApp.h"
#include "controller/GameController.h"
#include "model/Constants.h"
#include "model/PlayerProfile.h"
#include "model/TimedPlusLivesMode.h"
#include "services/SoundManager.h"
#include "views/GameView.h"

TimedPlusLivesMode *TimedPlusLivesGameViewPresentationModel::mode() const
{
    // Null without a controller or when another mode is running, so callers test the pointer
    // before using it.
    return controller ? qobject_cast<TimedPlusLivesMode *>(controller->mode()) : nullptr;
}

QString TimedPlusLivesGameViewPresentationModel::playState() const { return GameView::TIMED_PLUS_LIVES_STATE; }

void TimedPlusLivesGameViewPresentationModel::setupEventBindings()
{
    MixedGameViewPresentationModel::setupEventBindings();
    TimedPlusLivesMode *timed = mode();
    if (!timed || !view())
        return;
    m_listeners.listen(*timed, TimedPlusLivesMode::GAME_TIMER_TICK, [this](Event &) { handleGameTimer(); });
    m_listeners.listen(*timed, AbstractGameMode::GAME_OVER, [this](Event &) { handleGameOver(); });
    m_listeners.listen(*timed, TimedPlusLivesMode::LIFE_LOST, [this](Event &) { showLives(); });
}

void TimedPlusLivesGameViewPresentationModel::uiReady()
{
    MixedGameViewPresentationModel::uiReady();
    // Lives and time are set here once, since the listeners only report later changes; the screen
    // would otherwise show no current values until the first event.
    showLives();
    if (TimedPlusLivesMode *timed = mode(); timed && view())
        view()->setTimeLeft(timed->timeRemaining, timed->gameTime());
}

void TimedPlusLivesGameViewPresentationModel::showLives()
{
    if (TimedPlusLivesMode *timed = mode(); timed && view())
        view()->setLives(timed->lives());
}

void TimedPlusLivesGameViewPresentationModel::stopModeTimer()
{
    if (TimedPlusLivesMode *timed = mode())
        timed->setTimerStopped(true);
}

RoundResultPtr TimedPlusLivesGameViewPresentationModel::roundResult()
{
    // The base result knows nothing of lives, so their bonus is added here. Both endings go
    // through this method, which is why getTotalCoins can rely on the field.
    RoundResultPtr result = MixedGameViewPresentationModel::roundResult();
    if (TimedPlusLivesMode *timed = mode())
        result->livesBonusCoins = timed->livesBonus();
    return result;
}

int TimedPlusLivesGameViewPresentationModel::getTotalCoins(const RoundResult &result) const
{
    return result.totalCoins + result.bonusCoins + result.livesBonusCoins;
}

void TimedPlusLivesGameViewPresentationModel::handleRoundOver()
{
    // The result is taken before the mode's flag changes, then marked as not over. Both the mode
    // and the result must agree, as later phases read the result.
    RoundResultPtr result = roundResult();
    if (TimedPlusLivesMode *timed = mode())
        timed->setGameOver(false);
    result->gameOver = false;
    raiseTodaysBest(getTotalCoins(*result));
    profile().setCoins(profile().coins() + result->totalRoundCoins());
    if (GameView *screen = view())
        screen->setDeselectEnabled(false);
    nextState(Constants::GameView_FadeInName, result, true);
}

void TimedPlusLivesGameViewPresentationModel::handleGameOver()
{
    RoundResultPtr result = roundResult();
    // Marks the result and the mode alike; the review's payload takes its gameOver value from this
    // result.
    result->gameOver = true;
    if (TimedPlusLivesMode *timed = mode())
        timed->setGameOver(true);
    // The run is over: no tap may finish a term during the wait below.
    controller->pauseGame();
    raiseTodaysBest(getTotalCoins(*result));
    profile().setCoins(profile().coins() + result->totalCoins);
    // The lambda holds its own share of the result, so the record outlives this call during the
    // wait. The delay belongs to the screen's call group; without a screen no change of view is
    // scheduled.
    if (GameView *screen = view())
        screen->boardCalls().delayedCall(REVIEW_DELAY_MS,
                                         [this, result] { nextState(Constants::ReviewViewName, result, false); });
}

void TimedPlusLivesGameViewPresentationModel::handleGameTimer()
{
    TimedPlusLivesMode *timed = mode();
    if (!timed)
        return;
    const qint64 now = MobileGameApp::runtimeMs();
    // Sounds start below 5.3 seconds, 0.3 above the constant, and need more than 1000 ms between
    // them. After a sound at 20000 ms, a timer event at 20900 stays silent and one at 21001 may
    // play. The time display below is updated on every event regardless.
    if (timed->timeRemaining < START_LAST_SECONDS_TIME_SECONDS_REMAIN + 0.3 && now - m_tickStartTime > 1000) {
        m_tickStartTime = now;
        SoundManager::instance().playSound(SoundManager::keyFor(QStringLiteral("timertick")));
    }
    if (GameView *screen = view())
        screen->setTimeLeft(timed->timeRemaining, timed->gameTime());
}
