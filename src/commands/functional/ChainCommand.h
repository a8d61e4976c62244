#pragma once

#include "events/ChainEvent.h"
#include "platform/CommandMap.h"

#include <type_traits>

// The base of commands that finish a chain: once the work is done, the chain
// event's callback goes out on the bus. A command that finishes at once puts
// its work in executeChained(); one that overrides execute() or finishes
// later calls callbackExecution() itself when its work ends. The event class
// of the command's mapping is EventT or a subclass of it.
template <class EventT = ChainEvent>
class ChainCommand : public CommandFor<EventT>
{
    static_assert(std::is_base_of_v<ChainEvent, EventT>);

public:
    void execute() override
    {
        executeChained();
        callbackExecution();
    }

protected:
    virtual void executeChained() {}

    // The callback is handled inside this call; clearVars() runs after it.
    void callbackExecution()
    {
        if (this->event && this->event->callbackEvent)
            this->dispatch(*this->event->callbackEvent);
        clearVars();
    }

    virtual void clearVars() {}
};
