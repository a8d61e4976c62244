/*
 * Turns elapsed time into a falling alpha: 100 ms into a 400 ms fade, the top coins get 0.75.
 */
#include "views/board/CoinFader.h"

#include "views/board/Coin.h"
#include "views/board/CoinStack.h"

void CoinFader::Update(qint64 ms)
{
    m_elapsed += ms;
    if (m_elapsed >= m_total) {
        // The finishing step sets no alpha, so the coins stay at the last level applied.
        dispatchEvent(Event(COMPLETE));
        return;
    }
    const qreal level = 1 - qreal(m_elapsed) / qreal(m_total);
    if (m_lastAlpha == level)
        return;
    m_lastAlpha = level;
    for (CoinStack *stack : std::as_const(coins)) {
        if (Coin *top = stack->topCoin())
            top->setAlpha(level);
    }
}
