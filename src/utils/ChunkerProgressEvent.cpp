/*
 * Gives the event types the strings that listeners register under, and copies the figures into the
 * event itself.
 */
#include "utils/ChunkerProgressEvent.h"

const QString ChunkerProgressEvent::PROGRESS = QStringLiteral("chunkerProgress");
const QString ChunkerProgressEvent::COMPLETE = QStringLiteral("chunkerComplete");
const QString ChunkerProgressEvent::CANCELLED = QStringLiteral("chunkerCancelled");

ChunkerProgressEvent::ChunkerProgressEvent(const QString &type, uint position, uint length)
    : EventOf(type), m_position(position), m_length(length)
{
}
