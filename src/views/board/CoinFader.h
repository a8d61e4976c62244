#pragma once

#include "platform/EventDispatcher.h"

#include <QList>
#include <optional>

class CoinStack;

// Fades the top coins of its stacks from 1 towards 0 over a total time, then
// sends "complete" at every Update from the one that reaches the total.
class CoinFader : public EventDispatcher
{
public:
    static inline const QString COMPLETE = QStringLiteral("complete");

    explicit CoinFader(qint64 totalMs) : m_total(totalMs) {}

    QList<CoinStack *> coins;

    void Update(qint64 ms);

private:
    qint64 m_total;
    qint64 m_elapsed = 0;
    std::optional<qreal> m_lastAlpha;
};
