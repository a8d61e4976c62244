#pragma once

#include "events/GridGeneratorEvent.h"
#include "platform/CommandMap.h"

// Makes up to fifty board attempts for a request, then opens the game intro
// with the board, or goes back to the home screen when every attempt failed.
class GenerateGridCommand : public CommandFor<GridGeneratorEvent>
{
public:
    void execute() override;
};
