#pragma once

#include <QString>
#include <deque>
#include <memory>
#include <vector>

class Coin;

// Every coin of the process. Idle coins are handed out longest-returned first;
// none is ever destroyed, so after the largest board so far no coin is made.
class CoinPool
{
public:
    static CoinPool &instance();

    Coin *getCoin(bool bonus = false, bool lucky = false);
    // Raises std::logic_error for a coin that is not active.
    void returnCoin(Coin *coin);
    void changeCoinMaterial(const QString &key);

    int idleCount() const { return int(m_idle.size()); }
    int activeCount() const { return int(m_active.size()); }
    int coinsMade() const { return int(m_all.size()); }

private:
    CoinPool() = default;
    std::vector<std::unique_ptr<Coin>> m_all;
    std::deque<Coin *> m_idle;
    std::vector<Coin *> m_active;
};
