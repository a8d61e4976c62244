/*
 * Lends coins to boards and takes them back cleaned. One vector owns the coins, while the idle and
 * active lists only point to them, and a coin is in one of the two at a time.
 */
#include "views/board/CoinPool.h"

#include "views/board/Coin.h"

#include <algorithm>
#include <stdexcept>

CoinPool &CoinPool::instance()
{
    static CoinPool pool;
    return pool;
}

Coin *CoinPool::getCoin(bool bonus, bool lucky)
{
    Coin *coin = nullptr;
    if (m_idle.empty()) {
        m_all.push_back(std::make_unique<Coin>(bonus, lucky));
        coin = m_all.back().get();
    } else {
        coin = m_idle.front();
        m_idle.pop_front();
    }
    coin->setIsBonusTile(bonus);
    coin->setIsLuckyTile(lucky);
    // A plain coin needs no refresh: it was built plain or had its plain body restored on return.
    if (bonus || lucky)
        coin->updateCoinMaterial();
    m_active.push_back(coin);
    return coin;
}

void CoinPool::returnCoin(Coin *coin)
{
    const auto it = std::find(m_active.begin(), m_active.end(), coin);
    // This also catches a coin returned twice, before it could enter the idle list again.
    if (it == m_active.end())
        throw std::logic_error("Attempting to return a coin not in the active coins collection");
    m_active.erase(it);
    m_idle.push_back(coin);
    if (coin->parent())
        coin->parent()->removeChild(coin);
    // Nothing of a coin's last board may show on the next one.
    coin->setSelected(false);
    coin->setErrorHighlighted(false);
    coin->setAlpha(1);
    coin->setScale(1, 1);
    if (coin->isBonusTile() || coin->isLuckyTile()) {
        // The flags are cleared first because updateCoinMaterial picks the body picture from them.
        coin->setIsBonusTile(false);
        coin->setIsLuckyTile(false);
        coin->updateCoinMaterial();
    }
    coin->disposeLetterMaterial();
}

void CoinPool::changeCoinMaterial(const QString &key)
{
    // The name must change before the loops, which read it. Idle coins are included since getCoin
    // does not refresh plain ones.
    Coin::coinTextureName = key;
    for (Coin *coin : m_idle) {
        coin->updateCoinMaterial();
        coin->validateNow();
    }
    for (Coin *coin : m_active) {
        coin->updateCoinMaterial();
        coin->validateNow();
    }
}
