/*
 * Passes type and flags to the base; the request carries no data.
 */
#include "events/PersistenceEvent.h"

PersistenceEvent::PersistenceEvent(const QString &type, bool bubbles, bool cancelable)
    : EventOf(type, bubbles, cancelable)
{
}
