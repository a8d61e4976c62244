/*
 * Lays a hexagonal board over the flat list of stacks: m_geometry numbers the positions and gives
 * their neighbours, and m_valid marks those in play. The word search starts at each valid cell
 * whose top matches the first symbol and walks from neighbour to neighbour. Bonus and distracting
 * tiles are ordinary texts in the same stacks, so their cells are listed separately to let them be
 * cleared later. addBonusTile both pushes and records a tile, while the distracting tile methods
 * only record the cell.
 */
#include "model/DevedaHexGridStack.h"

#include "model/Constants.h"

// Indices that getVerifiedCell and getRandomAvailablePoint refuse; the scans over the whole board
// go by m_valid instead. Read nine to a row, the indices from 0 to 44 that are not listed form
// rows of 3, 4, 5, 4 and 3 cells.
const QList<int> DevedaHexGridStack::CELLS_EXCLUDE_LIST{0,  1,  3,  5,  7,  8,  9,  11, 13, 15, 17, 19, 21,
                                                         23, 25, 27, 29, 31, 33, 35, 36, 37, 39, 41, 43, 44};

DevedaHexGridStack::DevedaHexGridStack(int width, int height, RandomFunction random)
    : AbstractDevedaGridStack(width, height), m_geometry(width, height), m_random(std::move(random))
{
    const int positions = m_geometry.positionCount();
    // The base class sized these lists as width times height; they are sized again to the
    // geometry's own count, because every index now comes from the geometry.
    m_grid = QList<QStringList>(positions);
    m_adjacency = QList<QList<QPoint>>(positions);
    m_valid = QList<bool>(positions, false);
    for (int i = 0; i < positions; ++i) {
        m_valid[i] = m_geometry.isValid(i);
        for (int n : m_geometry.neighbours(i))
            m_adjacency[i].append(QPoint(m_geometry.column(n), m_geometry.row(n)));
    }
}

// The base class calls this override from checkedIndex, getLetter and getAdjacency, so its range
// checks follow the hexagonal layout too.
int DevedaHexGridStack::positionIndex(int column, int row) const
{
    return m_geometry.contains(column, row) ? m_geometry.index(column, row) : -1;
}

QStringList &DevedaHexGridStack::getCell(int column, int row)
{
    return m_grid[checkedIndex(column, row)];
}

const QList<QPoint> &DevedaHexGridStack::getAdjacency(int column, int row) const
{
    return AbstractDevedaGridStack::getAdjacency(column, row);
}

bool DevedaHexGridStack::coordStatus(int column, int row) const
{
    const int index = positionIndex(column, row);
    return index >= 0 && m_valid.at(index);
}

void DevedaHexGridStack::setCoordStatus(int column, int row, bool valid)
{
    // Changes the flag only: the cell's stack and the neighbour lists stay as they are, so code
    // that walks neighbours has to ask coordStatus where validity matters.
    m_valid[checkedIndex(column, row)] = valid;
}

// Returns null, and does not throw, for a position off the board or on the exclude list. Otherwise
// the pointer leads to the live stack.
QStringList *DevedaHexGridStack::getVerifiedCell(int column, int row)
{
    const int index = positionIndex(column, row);
    if (index < 0 || CELLS_EXCLUDE_LIST.contains(index))
        return nullptr;
    return &m_grid[index];
}

QPoint DevedaHexGridStack::getCellByIndex(int index)
{
    // The subtraction is index modulo 9, so index 22 gives column 4, row 2. The result agrees with
    // the grid only when positions are numbered row by row with nine columns.
    return QPoint(index - 9 * (index / 9), index / 9);
}

QList<GridPath> DevedaHexGridStack::findWordOccurences(const QString &text, bool phrase, int wordCount,
                                                       bool prefixesOnly, bool firstCellsOnly) const
{
    const QStringList symbols = symbolsOf(text, phrase);
    // The word limit counts in phrase mode only: a phrase of five words with a limit of 2 is
    // searched by its first two. A negative limit means the whole text, and a limit of 0 finds
    // nothing.
    const qsizetype symbolCount = phrase && wordCount >= 0 ? qMin<qsizetype>(wordCount, symbols.size())
                                                           : symbols.size();
    const int lastIndex = int(symbolCount) - 1;
    QList<GridPath> results;
    if (lastIndex < 0)
        return results;

    for (int i = 0; i < m_grid.size(); ++i) {
        if (!m_valid.at(i))
            continue;
        const QStringList &stack = m_grid.at(i);
        if (stack.isEmpty() || stack.last() != symbols.at(0))
            continue;
        const GridPath start{getCellByIndex(i)};
        // A single symbol is already complete at its first cell, so no walk is needed. With
        // firstCellsOnly the result holds just the possible starting cells.
        if (firstCellsOnly || lastIndex == 0)
            results.append(start);
        else
            searchFrom(symbols, 1, lastIndex, start, prefixesOnly, results);
    }

    // A palindromic term laid along one path is found once each way; count it once.
    if (results.size() == 2 && palindromePaths(results.at(0), results.at(1)))
        results.removeLast();
    return results;
}

// Extends the path by one neighbour whose top equals the current symbol, then recurses for the
// next. For C, A, T the start cell holds C, this call looks for A at index 1, and the nested call
// finds T at index 2, the last, and records the path. With prefixesOnly it stops after the first
// step, leaving paths of two cells.
void DevedaHexGridStack::searchFrom(const QStringList &symbols, int symbolIndex, int lastIndex,
                                    const GridPath &path, bool prefixesOnly, QList<GridPath> &results) const
{
    const QPoint &from = path.last();
    const QString &symbol = symbols.at(symbolIndex);
    for (const QPoint &next : getAdjacency(from.x(), from.y())) {
        // Skipping cells already on the path keeps one tile from serving two symbols and also
        // bounds the recursion.
        if (path.contains(next) || getLetter(next.x(), next.y()) != symbol)
            continue;
        // Each branch gets its own copy, so sibling neighbours do not see each other's steps.
        GridPath longer = path;
        longer.append(next);
        if (symbolIndex == lastIndex || prefixesOnly)
            results.append(longer);
        else
            searchFrom(symbols, symbolIndex + 1, lastIndex, longer, prefixesOnly, results);
    }
}

// Groups the visible tops by text, leaving bonus tiles out, and returns the cells of each group of
// two or more that are not on the path. If the same text lies on one path cell and one other cell,
// only the other is returned.
QList<QPoint> DevedaHexGridStack::findDuplicates(const QString &, const GridPath &path, bool, int,
                                                 bool hiddenLetters) const
{
    // Holds the keys in order of first appearance, because QHash has no dependable order and the
    // result would otherwise vary.
    QList<QString> keys;
    QHash<QString, QList<QPoint>> groups;
    for (int i = 0; i < m_grid.size(); ++i) {
        if (!m_valid.at(i) || m_grid.at(i).isEmpty())
            continue;
        const QString &top = m_grid.at(i).last();
        if (isBonusTile(top))
            continue;
        // With hidden letters, "horse" and "house" both read "h...e" and so count as duplicates.
        const QString key = hiddenLetters ? hiddenLettersForm(top) : top;
        auto group = groups.find(key);
        if (group == groups.end()) {
            keys.append(key);
            group = groups.insert(key, {});
        }
        group->append(getCellByIndex(i));
    }

    QList<QPoint> duplicates;
    for (const QString &key : keys) {
        const QList<QPoint> &cells = groups.value(key);
        if (cells.size() < 2)
            continue;
        for (const QPoint &cell : cells) {
            if (!path.contains(cell))
                duplicates.append(cell);
        }
    }
    return duplicates;
}

bool DevedaHexGridStack::enoughCellsForAllBonusTiles(int count) const
{
    if (count <= 0)
        return true;
    int empty = 0;
    for (int i = 0; i < m_grid.size(); ++i) {
        // The counter rises only for a valid empty cell, because the earlier tests cut the
        // expression short, and the scan ends as soon as enough are found.
        if (m_valid.at(i) && m_grid.at(i).isEmpty() && ++empty >= count)
            return true;
    }
    return false;
}

std::optional<QPoint> DevedaHexGridStack::addBonusTileToRandomPosition(const QString &text)
{
    QList<int> empty;
    for (int i = 0; i < m_grid.size(); ++i) {
        if (m_valid.at(i) && m_grid.at(i).isEmpty())
            empty.append(i);
    }
    // On a full board nothing is pushed and no random number is drawn.
    if (empty.isEmpty())
        return std::nullopt;
    const QPoint cell = getCellByIndex(empty.at(RandomSource::index(m_random, int(empty.size()))));
    pushLetter(text, cell.x(), cell.y());
    return cell;
}

std::optional<QPoint> DevedaHexGridStack::addBonusTile(const QString &text)
{
    // The list comes into being at the first attempt, even if no cell turns out to be free.
    if (!m_placedBonusTiles)
        m_placedBonusTiles.emplace();
    const std::optional<QPoint> cell = addBonusTileToRandomPosition(text);
    if (cell)
        m_placedBonusTiles->append(*cell);
    return cell;
}

void DevedaHexGridStack::resetBonusTilesList()
{
    // Forgets the recorded cells without touching the board; removeAllBonusTiles has to empty them
    // before it calls this.
    m_placedBonusTiles.emplace();
}

void DevedaHexGridStack::removeAllBonusTiles()
{
    if (m_placedBonusTiles)
        emptyCells(*m_placedBonusTiles);
    resetBonusTilesList();
}

void DevedaHexGridStack::resetDistractingTilesList()
{
    m_placedDistractingTiles.clear();
}

void DevedaHexGridStack::removeAllDistractingTiles()
{
    // The cells must be emptied before the list is reset, since the list is the only guide to them
    // here.
    emptyCells(m_placedDistractingTiles);
    resetDistractingTilesList();
}

void DevedaHexGridStack::addDistractingTile(const QPoint &cell)
{
    m_placedDistractingTiles.append(cell);
}

void DevedaHexGridStack::addDistractingTileForDuplicate(const QPoint &cell, int termsPlacedBefore)
{
    // The cell goes into the general list as well, so removeAllDistractingTiles also covers tiles
    // recorded by term count.
    m_placedDistractingTiles.append(cell);
    if (!m_distractiongTilesForDuplicates)
        m_distractiongTilesForDuplicates.emplace();
    (*m_distractiongTilesForDuplicates)[termsPlacedBefore].append(cell);
}

// Collects the bonus tiles that have no neighbour showing an ordinary text. The result is nullopt,
// and not an empty list, when there are none.
std::optional<QList<QPoint>> DevedaHexGridStack::checkAllAvailableBonusTilesForAdjacency(const QString &) const
{
    std::optional<QList<QPoint>> stranded;
    for (int i = 0; i < m_grid.size(); ++i) {
        if (!m_valid.at(i) || m_grid.at(i).isEmpty() || !isBonusTile(m_grid.at(i).last()))
            continue;
        const QPoint cell = getCellByIndex(i);
        bool besideWord = false;
        for (const QPoint &next : getAdjacency(cell.x(), cell.y())) {
            const QString top = getLetter(next.x(), next.y());
            // A null top means an empty or off-board neighbour, and another bonus tile does not
            // count as company either.
            if (!top.isNull() && !isBonusTile(top)) {
                besideWord = true;
                break;
            }
        }
        if (!besideWord) {
            if (!stranded)
                stranded.emplace();
            stranded->append(cell);
        }
    }
    return stranded;
}

// Gathers the empty valid cells next to any filled cell, not just those of one word. A cell that
// borders several filled ones is listed once.
QList<QPoint> DevedaHexGridStack::getAllAdjacentTilesToLastWord() const
{
    QList<QPoint> cells;
    for (int i = 0; i < m_grid.size(); ++i) {
        if (!m_valid.at(i) || m_grid.at(i).isEmpty())
            continue;
        const QPoint cell = getCellByIndex(i);
        for (const QPoint &next : getAdjacency(cell.x(), cell.y())) {
            if (coordStatus(next.x(), next.y()) && getCell(next.x(), next.y()).isEmpty() && !cells.contains(next))
                cells.append(next);
        }
    }
    return cells;
}

QPoint DevedaHexGridStack::getRandomAvailablePoint() const
{
    const int positions = m_geometry.positionCount();
    int index = RandomSource::index(m_random, positions);
    // Draws again until the index is off the exclude list, so at least one position must be
    // outside it or the loop would not end. Whether the cell is already filled is not checked.
    while (CELLS_EXCLUDE_LIST.contains(index))
        index = RandomSource::index(m_random, positions);
    return getCellByIndex(index);
}

bool DevedaHexGridStack::isBonusTile(const QString &text)
{
    return Constants::BONUS_TILES_LIST.contains(text);
}

QString DevedaHexGridStack::hiddenLettersForm(const QString &text)
{
    if (text.size() < 2)
        return text;
    // Keeps the first and last character and puts a dot for each one between: "horse" becomes
    // "h...e". Two characters have nothing between them, so the second is hidden instead and "at"
    // becomes "a.". Shorter texts are returned unchanged.
    QString form = text.left(1) + QString(text.size() - 2, QLatin1Char('.'));
    return text.size() == 2 ? form + QLatin1Char('.') : form + text.right(1);
}

void DevedaHexGridStack::emptyCells(const QList<QPoint> &cells)
{
    // Clears the whole stack, including any text beneath the tile, and sends no "cellPopped"
    // event.
    for (const QPoint &cell : cells)
        getCell(cell.x(), cell.y()).clear();
}
