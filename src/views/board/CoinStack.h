#pragma once

#include "platform/scene/SceneNode.h"
#include "views/board/IInvalidateable.h"

#include <QPoint>
#include <QRectF>
#include <QStringList>
#include <functional>
#include <vector>

class Coin;

// The coins of one board cell, bottom first; only the top one is read and
// tapped. The stack keeps its own copy of the cell's texts, never a reference
// into a board model that may be dropped.
class CoinStack : public SceneNode, public IInvalidateable
{
public:
    static constexpr qreal COIN_Z_INCREMENT = -5;

    CoinStack(int coinSize, int column, int row, int x, int y);
    ~CoinStack() override;

    QPoint coords() const { return m_coords; }
    int stackX() const { return m_x; }
    int stackY() const { return m_y; }
    QPoint position() const { return {m_x, m_y}; }
    // The hit rectangle, fixed when the stack is placed.
    const QRectF &boardRect() const { return m_boardRect; }
    // Contains the left and top edges, not the right and bottom ones.
    bool hitRectContains(int x, int y) const
    {
        return x >= m_boardRect.left() && x < m_boardRect.right() && y >= m_boardRect.top()
            && y < m_boardRect.bottom();
    }
    // Moves the stack and resizes its coins, as a new layout of the board asks.
    void place(int coinSize, int x, int y);

    const QStringList &letters() const { return m_letters; }
    void setLetters(const QStringList &letters);

    bool selected() const { return m_selected; }
    void setSelected(bool on);

    Coin *topCoin() const { return m_coins.empty() ? nullptr : m_coins.back(); }
    const std::vector<Coin *> &coins() const { return m_coins; }

    int coinSize() const { return m_coinSize; }
    void setCoinSize(int size);
    qreal coinHeight() const;

    void popTopCoin();
    void removeAllCoins();

    bool invalid() const override { return m_invalid; }
    void invalidate() override;
    void validateNow() override;
    // Called when a valid stack becomes invalid: the board draws only after a change.
    void setInvalidatedHandler(std::function<void()> handler) { m_invalidated = std::move(handler); }

    QString toString() const;

private:
    void buildCoins();
    void buryCoveredCoins();

    QPoint m_coords;
    int m_x;
    int m_y;
    int m_coinSize;
    QRectF m_boardRect;
    QStringList m_letters;
    std::vector<Coin *> m_coins;
    bool m_rebuild = false;
    bool m_selected = false;
    bool m_invalid = true;
    std::function<void()> m_invalidated;
};
