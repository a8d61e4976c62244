#pragma once

#include "platform/Event.h"

// Requests to load or save the application's state.
class PersistenceEvent : public EventOf<PersistenceEvent>
{
public:
    // Sent once by the root mediator; nothing answers it.
    static inline const QString LOAD_APPLICATION_STATE = QStringLiteral("PersistenceEvent.LOAD_APPLICATION_STATE");
    static inline const QString SAVE_APPLICATION_STATE = QStringLiteral("PersistenceEvent.SAVE_APPLICATION_STATE");

    explicit PersistenceEvent(const QString &type, bool bubbles = false, bool cancelable = false);
};
