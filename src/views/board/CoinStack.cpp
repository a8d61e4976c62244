/*
 * Keeps the coins of one board cell in step with a list of texts. Setters record a change and call
 * invalidate(), which tells the handler once; validateNow() later rebuilds the coins if the texts
 * changed, hides the covered ones and resizes those marked invalid. Coins are borrowed from
 * CoinPool and go back to it when popped, rebuilt or left over at destruction, so the stack does
 * not delete them.
 */
#include "views/board/CoinStack.h"

#include "model/Constants.h"
#include "views/board/Coin.h"
#include "views/board/CoinPool.h"
#include "views/board/ZaviruDorIroz3O.h"

#include <QRandomGenerator>

CoinStack::CoinStack(int coinSize, int column, int row, int x, int y)
    : m_coords(column, row), m_coinSize(coinSize)
{
    // The pool must outlive every stack, which gives its coins back when it goes.
    CoinPool::instance();
    place(coinSize, x, y);
}

void CoinStack::place(int coinSize, int x, int y)
{
    m_x = x;
    m_y = y;
    setX(x);
    setY(y);
    setCoinSize(coinSize);
    // Read after setCoinSize(), because the height comes from m_coinSize.
    const qreal h = coinHeight();
    m_boardRect = QRectF(x - coinSize / 2.0, y - h / 2, coinSize, h);
}

CoinStack::~CoinStack()
{
    removeAllCoins();
}

qreal CoinStack::coinHeight() const { return m_coinSize * ZaviruDorIroz3O::LANDSCAPE_HEIGHT_TO_WIDTH_RATIO; }

void CoinStack::setLetters(const QStringList &letters)
{
    // A stack whose coins no longer match its texts rebuilds even for equal texts.
    if (letters != m_letters || m_coins.size() != size_t(m_letters.size())) {
        m_letters = letters;
        m_rebuild = true;
        invalidate();
    }
}

void CoinStack::setSelected(bool on)
{
    m_selected = on;
    if (Coin *top = topCoin())
        top->setSelected(on);
}

void CoinStack::setCoinSize(int size)
{
    if (size == m_coinSize)
        return;
    m_coinSize = size;
    invalidate();
    for (Coin *coin : m_coins)
        coin->invalidate();
}

// Drops the text together with its coin, so the counts still match and a later setLetters() with
// the same shortened list causes no rebuild.
void CoinStack::popTopCoin()
{
    if (m_coins.empty())
        return;
    Coin *top = m_coins.back();
    m_coins.pop_back();
    removeChild(top);
    if (!m_letters.isEmpty())
        m_letters.removeLast();
    m_selected = false;
    invalidate();
    CoinPool::instance().returnCoin(top);
}

// Leaves m_letters alone: the coin count then differs from a non-empty list, which makes the next
// setLetters() rebuild even for the same texts.
void CoinStack::removeAllCoins()
{
    while (!m_coins.empty()) {
        Coin *top = m_coins.back();
        m_coins.pop_back();
        removeChild(top);
        CoinPool::instance().returnCoin(top);
    }
}

void CoinStack::invalidate()
{
    if (m_invalid)
        return;
    m_invalid = true;
    if (m_invalidated)
        m_invalidated();
}

void CoinStack::validateNow()
{
    if (m_rebuild) {
        m_rebuild = false;
        removeAllCoins();
        buildCoins();
    }
    // Done on every validation, since a popped coin or a changed alpha can uncover the one below.
    buryCoveredCoins();
    m_invalid = false;
    for (Coin *coin : m_coins) {
        if (coin->invalid()) {
            coin->setCoinSize(m_coinSize);
            coin->validateNow();
        }
    }
}

// Every coin under an opaque one is hidden by it: it is left out of the frame.
void CoinStack::buryCoveredCoins()
{
    // Walks from the top down. With three opaque coins the lower two are buried; with the top one
    // at alpha 0.5 the second shows through and the third is buried.
    bool covered = false;
    for (auto it = m_coins.rbegin(); it != m_coins.rend(); ++it) {
        (*it)->setBuried(covered);
        covered = covered || (*it)->alpha() >= 1;
    }
}

void CoinStack::buildCoins()
{
    // A coin size of 80 gives a jitter of 2, so the upper coins shift by -2 up to 2 along both
    // axes.
    const qreal jitter = 0.025 * m_coinSize;
    qreal depth = ZaviruDorIroz3O::COIN_START_Z;
    auto *random = QRandomGenerator::global();
    for (int i = 0; i < m_letters.size(); ++i) {
        const QString &text = m_letters.at(i);
        const bool bonus = Constants::BONUS_TILES_LIST.contains(text);
        const bool lucky = text == Constants::LUCKY_TILE_NAME;
        Coin *coin = CoinPool::instance().getCoin(bonus, lucky);
        coin->setCoinSize(m_coinSize);
        coin->setLetter(bonus || lucky ? QString() : text);
        // The bottom coin sits exactly on the cell and carries the shadow for the whole pile.
        if (i == 0) {
            coin->setX(0);
            coin->setY(0);
            coin->setShadow(true);
        } else {
            coin->setX(jitter * 2 * random->generateDouble() - jitter);
            coin->setY(jitter * 2 * random->generateDouble() - jitter);
            coin->setShadow(false);
        }
        coin->setZ(depth);
        coin->validateNow();
        addChild(coin);
        m_coins.push_back(coin);
        depth += COIN_Z_INCREMENT;
    }
}

QString CoinStack::toString() const
{
    return QStringLiteral("CoinStack at %1, %2").arg(m_coords.x()).arg(m_coords.y());
}
