/*
 * Passes type and flags on; the sender assigns callbackEvent after construction.
 */
#include "events/ChainEvent.h"

ChainEvent::ChainEvent(const QString &type, bool bubbles, bool cancelable)
    : EventOf(type, bubbles, cancelable)
{
}
