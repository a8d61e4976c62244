/*
 * Supplies neutral defaults for a game mode, which a concrete mode overrides where its rules
 * differ, and holds the game-over flag, the level, the controller pointer and the scheduled calls.
 */
#include "model/AbstractGameMode.h"

#include "model/IGameModeHost.h"

AbstractGameMode::AbstractGameMode(QObject *parent)
    : QObject(parent)
{
}

AbstractGameMode::~AbstractGameMode() = default;

QString AbstractGameMode::gameModeName() const
{
    return QString();
}

bool AbstractGameMode::gameOver() const
{
    return m_gameOver;
}

void AbstractGameMode::setGameOver(bool over)
{
    m_gameOver = over;
}

int AbstractGameMode::level() const
{
    return m_level;
}

void AbstractGameMode::setLevel(int level)
{
    if (level == m_level)
        return;
    // The new level is stored before either signal goes out, so a slot that reads it back sees the
    // new value. Setting the same level again sends nothing.
    const int old = std::exchange(m_level, level);
    emit levelChanged(level);
    emit propertyChanged(QStringLiteral("level"), old, level);
}

void AbstractGameMode::reset()
{
}

IGameModeHost *AbstractGameMode::controller() const
{
    return m_controller;
}

void AbstractGameMode::setController(IGameModeHost *controller)
{
    m_controller = controller;
}

int AbstractGameMode::bonus() const
{
    return 0;
}

void AbstractGameMode::Update(double)
{
}

void AbstractGameMode::handleUserMistake()
{
}

void AbstractGameMode::cancelPendingCalls()
{
    m_calls.reset();
}

CallGroup &AbstractGameMode::boardCalls()
{
    // The clock is chosen at each call, so a controller set later is taken into account the next
    // time a call is scheduled.
    return m_calls.on(m_controller ? m_controller->boardClock() : Clock::ui());
}
