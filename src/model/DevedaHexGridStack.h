#pragma once

#include "model/AbstractDevedaGridStack.h"
#include "model/HexGridGeometry.h"
#include "utils/RandomSource.h"

#include <QHash>
#include <QList>
#include <QMetaType>
#include <QPoint>
#include <memory>
#include <optional>

// The 19-cell hexagonal board: 9 columns by 5 rows in doubled-column
// coordinates, of which the valid cells form the hexagon. Besides the stacks
// it keeps the cells the generator gave "×2" tiles and distracting tiles.
class DevedaHexGridStack : public AbstractDevedaGridStack
{
public:
    // The 26 positions of the rectangle that are not cells.
    static const QList<int> CELLS_EXCLUDE_LIST;

    // Random placements draw from `random` (uniform in [0, 1)).
    DevedaHexGridStack(int width = 5, int height = 5, RandomFunction random = RandomSource::unseeded());

    int columns() const { return m_geometry.columns(); }

    QStringList &getCell(int column, int row) override;
    using AbstractDevedaGridStack::getCell;
    const QList<QPoint> &getAdjacency(int column, int row) const override;
    QList<GridPath> findWordOccurences(const QString &text, bool phrase = false, int wordCount = -1,
                                       bool prefixesOnly = false, bool firstCellsOnly = false) const override;

    bool coordStatus(int column, int row) const;
    void setCoordStatus(int column, int row, bool valid);
    // The stack of a cell; null for a position that is not a cell.
    QStringList *getVerifiedCell(int column, int row);
    static QPoint getCellByIndex(int index);

    // Every visible cell showing the same text (or hidden-letters form) as
    // another cell, less the cells of `path`. Text, phrase and word count are
    // accepted for the callers' convenience and not used.
    QList<QPoint> findDuplicates(const QString &text, const GridPath &path, bool phrase = false,
                                 int wordCount = -1, bool hiddenLetters = false) const;

    bool enoughCellsForAllBonusTiles(int count) const;
    std::optional<QPoint> addBonusTileToRandomPosition(const QString &text);
    std::optional<QPoint> addBonusTile(const QString &text);
    void resetBonusTilesList();
    void removeAllBonusTiles();
    void resetDistractingTilesList();
    void removeAllDistractingTiles();
    void addDistractingTile(const QPoint &cell);
    // Records a cover over a duplicate under the number of terms already on the
    // board when the covered term was placed, the key the round controller uses.
    void addDistractingTileForDuplicate(const QPoint &cell, int termsPlacedBefore);

    // "×2" cells with no word beside them; none when there is no such cell.
    std::optional<QList<QPoint>> checkAllAvailableBonusTilesForAdjacency(const QString &modeName = QStringLiteral("Mixed")) const;
    // Empty valid cells next to any tile, in order of discovery.
    QList<QPoint> getAllAdjacentTilesToLastWord() const;
    // A random valid cell, empty or not.
    QPoint getRandomAvailablePoint() const;

    const std::optional<QList<QPoint>> &placedBonusTiles() const { return m_placedBonusTiles; }
    const QList<QPoint> &placedDistractingTiles() const { return m_placedDistractingTiles; }
    // Cover cells by the number of terms placed before the covered term.
    const std::optional<QHash<int, QList<QPoint>>> &distractiongTilesForDuplicates() const
    {
        return m_distractiongTilesForDuplicates;
    }

    static bool isBonusTile(const QString &text);
    // First character, a "." for each character between, the last character
    // for texts of three or more; "t." for a two-character text.
    static QString hiddenLettersForm(const QString &text);

protected:
    int positionIndex(int column, int row) const override;

private:
    void searchFrom(const QStringList &symbols, int symbolIndex, int lastIndex, const GridPath &path,
                    bool prefixesOnly, QList<GridPath> &results) const;
    void emptyCells(const QList<QPoint> &cells);

    HexGridGeometry m_geometry;
    RandomFunction m_random;
    std::optional<QList<QPoint>> m_placedBonusTiles;
    QList<QPoint> m_placedDistractingTiles;
    std::optional<QHash<int, QList<QPoint>>> m_distractiongTilesForDuplicates;
    QList<bool> m_valid;
};

// A new board travels to the game intro inside a view change's data.
Q_DECLARE_METATYPE(std::shared_ptr<DevedaHexGridStack>)
