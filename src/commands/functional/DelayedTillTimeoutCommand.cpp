/*
 * Sends the carried event after a fixed transition time and then the event's own delay. execute()
 * detains the command so that it lives through the waits, and dispatchIncapsulated() releases it,
 * even when there is no event to send.
 */
#include "commands/functional/DelayedTillTimeoutCommand.h"

#include <QLoggingCategory>
#include <cmath>

Q_LOGGING_CATEGORY(lcFunctional, "tallow.commands")

void DelayedTillTimeoutCommand::execute()
{
    m_calls.delayedCall(TRANSITION_MS, [this] { onTransitionEnded(); });
    detain();
}

void DelayedTillTimeoutCommand::onTransitionEnded()
{
    if (event->delay == 0) {
        dispatchIncapsulated();
        return;
    }
    // The delay is in seconds, so 1.5 becomes 1500 ms; an infinite or NaN delay counts as 0.
    const qint64 delayMs = std::isfinite(event->delay) ? qRound64(event->delay * 1000) : 0;
    m_calls.delayedCall(delayMs, [this] { dispatchIncapsulated(); });
}

void DelayedTillTimeoutCommand::dispatchIncapsulated()
{
    if (event->incapsulatedEvent)
        dispatch(*event->incapsulatedEvent);
    else
        qCWarning(lcFunctional) << "delayed execution without an event to send";
    disposeCommand();
}

void DelayedTillTimeoutCommand::disposeCommand() { release(); }
