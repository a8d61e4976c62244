#pragma once

#include "platform/Event.h"

// The tutorial screen's exit request, sent on the screen.
class QuickstartViewEvent : public EventOf<QuickstartViewEvent>
{
public:
    static inline const QString EXIT_EVENT = QStringLiteral("Quickstart_exit_event");

    explicit QuickstartViewEvent(const QString &type) : EventOf(type, false, false) {}
};
