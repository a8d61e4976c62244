/*
 * Defines the request's type string and constructor; the sender fills termsets and termcount
 * afterwards, which start empty and 0.
 */
#include "events/GridGeneratorEvent.h"

const QString GridGeneratorEvent::GENERATE_GRID = QStringLiteral("GridGeneratorEvent.GENERATE_GRID");

GridGeneratorEvent::GridGeneratorEvent(const QString &type, bool bubbles, bool cancelable)
    : EventOf(type, bubbles, cancelable)
{
}
