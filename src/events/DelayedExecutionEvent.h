#pragma once

#include "platform/Event.h"

// Wraps an event to be sent once the view transition that its sender started
// has ended (0.2 s), plus `delay` seconds. Copies share the wrapped event.
class DelayedExecutionEvent : public EventOf<DelayedExecutionEvent>
{
public:
    static inline const QString EXECUTE_ON_TRANSITION_END =
        QStringLiteral("DelayedExecutionEvent.EXECUTE_ON_TRANSITION_END");

    DelayedExecutionEvent(const QString &type, EventPtr incapsulatedEvent, double delay = 0, bool bubbles = false,
                          bool cancelable = false);

    EventPtr incapsulatedEvent;
    // Seconds waited after the transition.
    double delay = 0;
};
