/*
 * Ends a round in one of two ways. Update counts the clock down and announces the end at once when
 * time runs out; handleUserMistake takes lives and announces the end after a delay. Both set the
 * base class's flag, which stops the clock.
 */
#include "model/TimedPlusLivesMode.h"

#include "model/Constants.h"
#include "model/IGameModeHost.h"

#include <algorithm>

TimedPlusLivesMode::TimedPlusLivesMode(int gameTime, int lives, QObject *parent)
    : AbstractGameMode(parent), timeRemaining(gameTime), m_lives(lives), m_gameTime(gameTime)
{
}

QString TimedPlusLivesMode::gameModeName() const
{
    return Constants::TIMED_AND_LIVES_GAMEPLAY_MODE;
}

bool TimedPlusLivesMode::gameOver() const
{
    // With 0 lives left play goes on; the next mistake makes it -1 and ends the game.
    return AbstractGameMode::gameOver() || m_lives < 0;
}

void TimedPlusLivesMode::reset()
{
    timeRemaining = m_gameTime;
    if (controller())
        m_lives = controller()->storedLives();
    m_timerStopped = false;
}

int TimedPlusLivesMode::bonus() const
{
    // The fraction is cut off: 12.9 seconds left give 12.
    return int(std::max(0.0, timeRemaining));
}

void TimedPlusLivesMode::Update(double elapsedMs)
{
    if (AbstractGameMode::gameOver() || m_timerStopped)
        return;
    const double before = timeRemaining;
    timeRemaining -= elapsedMs / 1000.0;
    if (timeRemaining < before)
        dispatchEvent(Event(GAME_TIMER_TICK));
    if (timeRemaining <= 0) {
        setGameOver(true);
        dispatchEvent(Event(GAME_OVER));
        playStageNotPassedSound();
    }
}

void TimedPlusLivesMode::handleUserMistake()
{
    --m_lives;
    dispatchEvent(Event(LIFE_LOST));
    // Only the step from 0 to -1 schedules the ending, so further mistakes do not repeat it.
    if (m_lives != -1 || AbstractGameMode::gameOver())
        return;
    CallGroup &calls = boardCalls();
    calls.delayedCall(STAGE_NOT_PASSED_SOUND_DELAY_MS, [this] { playStageNotPassedSound(); });
    calls.delayedCall(GAME_OVER_DELAY_MS, [this] { dispatchEvent(Event(GAME_OVER)); });
    // Set now, not with the delayed event, so the clock cannot end the round a second time
    // meanwhile.
    setGameOver(true);
}

void TimedPlusLivesMode::playStageNotPassedSound()
{
    if (controller())
        controller()->playStageNotPassedSound(true);
}
