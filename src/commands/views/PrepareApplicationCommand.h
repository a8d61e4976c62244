#pragma once

#include "events/ApplicationEvent.h"
#include "platform/CommandMap.h"

// The first link of the start-up chain: asks for the data to be loaded.
class PrepareApplicationCommand : public CommandFor<ApplicationEvent>
{
public:
    void inject(Injector &injector);
    void execute() override;
};
