#pragma once

class Clock;

// What a game mode needs of the round controller that owns it.
class IGameModeHost
{
public:
    virtual ~IGameModeHost() = default;

    // The board's 2D clock, so the mode's delays wait while the board is off
    // screen; the application clock while no board is attached.
    virtual Clock &boardClock() = 0;
    virtual void playStageNotPassedSound(bool instantly) = 0;
    // The lives a timed round starts with.
    virtual int storedLives() const = 0;
};
