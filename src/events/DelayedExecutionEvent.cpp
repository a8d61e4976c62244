/*
 * Only carries the wrapped event and its delay; the waiting is left to whoever handles the
 * request.
 */
#include "events/DelayedExecutionEvent.h"

DelayedExecutionEvent::DelayedExecutionEvent(const QString &type, EventPtr incapsulatedEvent, double delay,
                                             bool bubbles, bool cancelable)
    : EventOf(type, bubbles, cancelable), incapsulatedEvent(std::move(incapsulatedEvent)), delay(delay)
{
}
