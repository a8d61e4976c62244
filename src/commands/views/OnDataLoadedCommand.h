#pragma once

#include "events/ApplicationEvent.h"
#include "platform/CommandMap.h"

// Opens the first screen: the tutorial, or the home screen once the player
// has ticked the tutorial's box. With no saved set, the default sets are
// installed first.
class OnDataLoadedCommand : public CommandFor<ApplicationEvent>
{
public:
    void execute() override;
};
