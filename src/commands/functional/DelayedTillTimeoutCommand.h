#pragma once

#include "events/DelayedExecutionEvent.h"
#include "platform/Clock.h"
#include "platform/CommandMap.h"

// Sends the wrapped event of a DelayedExecutionEvent once the view transition
// has ended (0.2 s) plus the event's own delay. The command detains itself
// until it has sent the event; its timers die with it, so a torn-down context
// is never called back.
class DelayedTillTimeoutCommand : public CommandFor<DelayedExecutionEvent>
{
public:
    static constexpr qint64 TRANSITION_MS = 200;

    void execute() override;

private:
    void onTransitionEnded();
    void dispatchIncapsulated();
    void disposeCommand();

    CallGroup m_calls{Clock::ui()};
};
