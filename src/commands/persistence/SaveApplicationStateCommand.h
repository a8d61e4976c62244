#pragma once

#include "events/PersistenceEvent.h"
#include "platform/CommandMap.h"

// Writes both stores: the profile, then the saved term sets.
class SaveApplicationStateCommand : public CommandFor<PersistenceEvent>
{
public:
    void execute() override;
};
