#pragma once

#include "platform/Event.h"

#include <QList>
#include <memory>

class QuizletTermSet;

// Asks for a round: a new run, or the next round of the current one.
class GameEvent : public EventOf<GameEvent>
{
public:
    using TermSetList = QList<std::shared_ptr<QuizletTermSet>>;

    inline static const QString START_GAME = QStringLiteral("GameEvent.START_GAME");

    explicit GameEvent(const QString &type, const TermSetList &termSets = {}, bool proceedGame = false);

    const TermSetList &termSets() const { return m_termSets; }
    bool proceedGame() const { return m_proceedGame; }

private:
    TermSetList m_termSets;
    bool m_proceedGame;
};
