/*
 * Fixes the type and leaves view name and data empty, so callers choose only how far to pop.
 */
#include "events/PopViewEvent.h"

PopViewEvent::PopViewEvent(int popViewsNumberBeforeChange, bool popToFirstView, bool bubbles, bool cancelable)
    : EventOf(POP_VIEW, QString(), QVariant(), popViewsNumberBeforeChange, popToFirstView, bubbles, cancelable)
{
}
