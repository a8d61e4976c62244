#pragma once

#include "events/GameEvent.h"
#include "platform/CommandMap.h"

// Starts a run, or plays the current one on, for "GameEvent.START_GAME".
class PlayAgainCommand : public CommandFor<GameEvent>
{
public:
    void execute() override;
};
