/*
 * launchedFromQuickstart is no constructor parameter; it starts false and is set afterwards.
 */
#include "events/ApplicationEvent.h"

ApplicationEvent::ApplicationEvent(const QString &type, bool bubbles, bool cancelable)
    : EventOf(type, bubbles, cancelable)
{
}
