/*
 * Keeps its own list of sets, while the sets themselves stay shared.
 */
#include "events/GameEvent.h"

GameEvent::GameEvent(const QString &type, const TermSetList &termSets, bool proceedGame)
    : EventOf(type), m_termSets(termSets), m_proceedGame(proceedGame)
{
}
