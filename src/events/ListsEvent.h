#pragma once

#include "events/ChainEvent.h"

// Asks for the embedded default term sets to be installed; its callback event
// (usually the first screen) goes out once they are.
class ListsEvent : public EventOf<ListsEvent, ChainEvent>
{
public:
    inline static const QString SAVE_DEFAULT_TERM_SETS = QStringLiteral("ListsEvent.SAVE_DEFAULT_TERM_SETS");

    explicit ListsEvent(const QString &type) : EventOf(type) {}
};
