#pragma once

#include "events/ApplicationEvent.h"
#include "platform/CommandMap.h"

class GameController;

// Opens the tutorial over the current screen, from the help pop-up's link.
class ShowQuickstartViewCommand : public CommandFor<ApplicationEvent>
{
public:
    void inject(Injector &injector);
    void execute() override;

private:
    GameController *m_controller = nullptr;
};
