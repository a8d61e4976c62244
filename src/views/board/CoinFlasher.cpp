/*
 * Counts a phase down and flips the ring state when it runs out; the first phase shows only if
 * apply() is called beforehand.
 */
#include "views/board/CoinFlasher.h"

#include "views/board/Coin.h"
#include "views/board/CoinStack.h"

void CoinFlasher::apply()
{
    for (CoinStack *stack : std::as_const(coins)) {
        if (Coin *top = stack->topCoin())
            top->setErrorHighlighted(m_state);
    }
}

void CoinFlasher::Update(qint64 ms)
{
    m_left -= ms;
    if (m_left > 0)
        return;
    // With the defaults and updates landing exactly on phase ends, five on and four off phases
    // take 1800 ms.
    if (m_repetitions <= 0) {
        m_state = false;
        apply();
        dispatchEvent(Event(COMPLETE));
        return;
    }
    if (m_state) {
        m_left = m_off;
    } else {
        m_left = m_on;
        --m_repetitions;
    }
    m_state = !m_state;
    apply();
}
