#pragma once

#include "platform/EventDispatcher.h"

#include <QList>

class CoinStack;

// Shows the error ring on the top coins of its stacks in on and off phases,
// starting on; after the last on phase it turns them off and sends "complete"
// at every Update.
class CoinFlasher : public EventDispatcher
{
public:
    static inline const QString COMPLETE = QStringLiteral("complete");

    explicit CoinFlasher(qint64 onMs = 200, qint64 offMs = 200, int repetitions = 4)
        : m_on(onMs), m_off(offMs), m_repetitions(repetitions), m_left(onMs) {}

    QList<CoinStack *> coins;

    void Update(qint64 ms);
    bool isOn() const { return m_state; }
    // Puts the current state on every listed stack's top coin.
    void apply();

private:
    qint64 m_on;
    qint64 m_off;
    int m_repetitions;
    qint64 m_left;
    bool m_state = true;
};
