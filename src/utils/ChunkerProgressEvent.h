#pragma once

#include "platform/Event.h"

// The progress of a Chunker: its position and total as they were when sent.
class ChunkerProgressEvent : public EventOf<ChunkerProgressEvent>
{
public:
    static const QString PROGRESS;  // "chunkerProgress"
    static const QString COMPLETE;  // "chunkerComplete"
    static const QString CANCELLED; // "chunkerCancelled"

    ChunkerProgressEvent(const QString &type, uint position, uint length);

    uint position() const { return m_position; }
    uint length() const { return m_length; }

private:
    uint m_position;
    uint m_length;
};
