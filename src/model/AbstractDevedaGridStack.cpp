/*
 * Keeps the text stacks in one flat list and turns each position into an index through the virtual
 * positionIndex, so a subclass can renumber the board by overriding that method. Pushing and
 * popping reach a stack through getCell, while getLetter and getAdjacency test the position first
 * and answer with an empty result when it is off the board. Neighbour lists start out empty here;
 * a subclass has to fill them and supply the word search. Pops are announced cell by cell, and
 * popWordPath adds one closing grid event, while pushes send nothing.
 */
#include "model/AbstractDevedaGridStack.h"

#include "events/GridCellEvent.h"
#include "model/TermEntry.h"

#include <stdexcept>

const QString AbstractDevedaGridStack::GRID_CHANGE = QStringLiteral("gridChanged");
const QString AbstractDevedaGridStack::CELL_POPPED = QStringLiteral("cellPopped");

AbstractDevedaGridStack::AbstractDevedaGridStack(int width, int height)
    : m_grid(width * height), m_adjacency(width * height), m_gridWidth(width), m_gridHeight(height)
{
}

AbstractDevedaGridStack::~AbstractDevedaGridStack() = default;

int AbstractDevedaGridStack::positionIndex(int column, int row) const
{
    // Both axes are tested before the index is formed: on a board 9 wide, column 9 of row 0 would
    // otherwise become index 9, which is column 0 of row 1.
    if (column < 0 || column >= m_gridWidth || row < 0 || row >= m_gridHeight)
        return -1;
    // With a width of 9, column 4 of row 2 gives 2 * 9 + 4 = 22.
    return row * m_gridWidth + column;
}

int AbstractDevedaGridStack::checkedIndex(int column, int row) const
{
    const int index = positionIndex(column, row);
    if (index < 0)
        throw std::out_of_range("Cell (" + std::to_string(column) + ", " + std::to_string(row)
                                + ") is outside the board");
    return index;
}

QStringList &AbstractDevedaGridStack::getCell(int column, int row)
{
    return m_grid[checkedIndex(column, row)];
}

QString AbstractDevedaGridStack::getLetter(int column, int row) const
{
    // Tested first because getCell would throw for a position off the board.
    if (positionIndex(column, row) < 0)
        return {};
    const QStringList &stack = getCell(column, row);
    return stack.isEmpty() ? QString() : stack.last();
}

void AbstractDevedaGridStack::pushLetter(const QString &text, int column, int row)
{
    getCell(column, row).append(text);
}

QString AbstractDevedaGridStack::popLetter(int column, int row)
{
    // The reference is held across the event, so a listener must not resize or replace the grid.
    // The stack is tested for emptiness only after the listeners have run, and the event goes out
    // even when there is nothing to pop.
    QStringList &stack = getCell(column, row);
    GridCellEvent popped(CELL_POPPED, column, row);
    dispatchEvent(popped);
    return stack.isEmpty() ? QString() : stack.takeLast();
}

// Stops at the shorter of path and text: three letters on a path of five cells fill the first
// three. If a cell lies off the board the push throws, and the letters before it stay on their
// stacks.
void AbstractDevedaGridStack::pushWord(const TermEntry &entry, const GridPath &path, bool phrase)
{
    if (phrase) {
        const QStringList words = entry.gridTermSentence();
        for (qsizetype i = 0; i < path.size() && i < words.size(); ++i)
            pushLetter(words.at(i), path.at(i).x(), path.at(i).y());
        return;
    }
    const QString letters = entry.gridTerm();
    for (qsizetype i = 0; i < path.size() && i < letters.size(); ++i)
        pushLetter(letters.at(i), path.at(i).x(), path.at(i).y());
}

void AbstractDevedaGridStack::popWordPath(const GridPath &path)
{
    // A cell that occurs twice in the path loses two texts.
    for (const QPoint &cell : path)
        popLetter(cell.x(), cell.y());
    Event changed(GRID_CHANGE);
    dispatchEvent(changed);
}

// The base version always throws, so searching needs a subclass that overrides it.
QList<GridPath> AbstractDevedaGridStack::findWordOccurences(const QString &, bool, int, bool, bool) const
{
    throw std::logic_error("Not implemented!");
}

bool AbstractDevedaGridStack::palindromePaths(const GridPath &a, const GridPath &b)
{
    if (b.size() < a.size())
        return false;
    const qsizetype n = a.size();
    for (qsizetype i = 0; i < n; ++i) {
        // With three cells, a's first is compared with b's third, then second with second, then
        // third with first. Further cells of a longer b are ignored, and an empty a matches any b.
        if (a.at(i) != b.at(n - 1 - i))
            return false;
    }
    return true;
}

bool AbstractDevedaGridStack::pointsAreAdjacent(const std::optional<QPoint> &p, const std::optional<QPoint> &q) const
{
    if (!p || !q)
        return false;
    // Only p's list is consulted, so the answer is the same both ways round only while the
    // neighbour lists are symmetric.
    return getAdjacency(p->x(), p->y()).contains(*q);
}

const QList<QPoint> &AbstractDevedaGridStack::getAdjacency(int column, int row) const
{
    // Shared empty list, so that a reference can be returned for a position off the board.
    static const QList<QPoint> none;
    const int index = positionIndex(column, row);
    return index < 0 ? none : m_adjacency.at(index);
}

QStringList AbstractDevedaGridStack::symbolsOf(const QString &text, bool phrase) const
{
    if (!phrase) {
        QStringList letters;
        letters.reserve(text.size());
        for (const QChar c : text)
            letters.append(QString(c));
        return letters;
    }
    // Qt compares a null and an empty string as equal, so the null test is what makes a first call
    // with an empty text do the split.
    if (text != m_splitText || m_splitText.isNull()) {
        m_splitText = text;
        m_splitWords = text.split(QLatin1Char(' '));
    }
    return m_splitWords;
}
