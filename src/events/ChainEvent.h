#pragma once

#include "platform/Event.h"

// A request whose command sends callbackEvent on the bus once its work is
// done. Copies share the callback event, so it goes out as its sender built it.
class ChainEvent : public EventOf<ChainEvent>
{
public:
    explicit ChainEvent(const QString &type, bool bubbles = false, bool cancelable = false);

    EventPtr callbackEvent;
};
