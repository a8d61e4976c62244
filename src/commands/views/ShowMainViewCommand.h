#pragma once

#include "events/ApplicationEvent.h"
#include "platform/CommandMap.h"

// Opens the home screen, in place of the tutorial when the tutorial sent the
// request. With no saved set, the default sets are installed first.
class ShowMainViewCommand : public CommandFor<ApplicationEvent>
{
public:
    void execute() override;

    // Sends the screen change at once, or behind the installation of the
    // default sets when no term set is saved.
    static void sendBehindDefaultSets(EventDispatcher &bus, const EventPtr &change);
};
