#pragma once

#include "events/ApplicationEvent.h"
#include "platform/CommandMap.h"

class LoadingController;

// Runs the synchronous start-up loading. A failure there would leave the busy
// loading screen up for good; instead the player is told what failed.
class LoadDataCommand : public CommandFor<ApplicationEvent>
{
public:
    void inject(Injector &injector);
    void execute() override;

private:
    LoadingController *m_loading = nullptr;
};
