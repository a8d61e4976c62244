#pragma once

#include "model/AbstractGameMode.h"

// The timed mode: a round's time counts down and every mistake takes a life.
class TimedPlusLivesMode : public AbstractGameMode
{
    Q_OBJECT
public:
    inline static const QString GAME_TIMER_TICK = QStringLiteral("gameTimerTick_timed_plus_lives_mode");
    inline static const QString LIFE_LOST = QStringLiteral("lifeLost");
    static constexpr int LIVES_BONUS = 5;
    static constexpr qint64 STAGE_NOT_PASSED_SOUND_DELAY_MS = 450;
    static constexpr qint64 GAME_OVER_DELAY_MS = 850;

    explicit TimedPlusLivesMode(int gameTime = 60, int lives = 0, QObject *parent = nullptr);

    QString gameModeName() const override;
    // Also true while the lives are below 0, whatever the flag says.
    bool gameOver() const override;
    void reset() override;
    // The whole seconds left, never below 0.
    int bonus() const override;
    void Update(double elapsedMs) override;
    void handleUserMistake() override;

    int lives() const { return m_lives; }
    void setLives(int lives) { m_lives = lives; }
    bool timerStopped() const { return m_timerStopped; }
    void setTimerStopped(bool stopped) { m_timerStopped = stopped; }
    int gameTime() const { return m_gameTime; }
    void setGameTime(int seconds) { m_gameTime = seconds; }
    int livesBonus() const { return m_lives * LIVES_BONUS; }

    // Seconds left in the round; others read and write it.
    double timeRemaining;

private:
    void playStageNotPassedSound();

    int m_lives;
    bool m_timerStopped = false;
    int m_gameTime;
};
