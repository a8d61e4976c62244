#pragma once

#include "model/PlacedWord.h"
#include "platform/EventDispatcher.h"

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <optional>

class TermEntry;

using GridPath = QList<QPoint>;

// A board of text stacks addressed by column and row. Only the top text of a
// stack is seen, matched and tapped. Terms are pushed along paths of adjacent
// cells and popped again when found; every pop is announced with "cellPopped"
// before the text leaves the stack.
//
// Look-ups are range-checked: a position outside the board's rectangle raises
// std::out_of_range from the operations that hand out or change a stack, and
// reads as empty and without neighbours elsewhere.
class AbstractDevedaGridStack : public EventDispatcher
{
public:
    static const QString GRID_CHANGE; // "gridChanged"
    static const QString CELL_POPPED; // "cellPopped"

    AbstractDevedaGridStack(int width, int height);
    ~AbstractDevedaGridStack() override;

    int gridWidth() const { return m_gridWidth; }
    int gridHeight() const { return m_gridHeight; }

    // The number of terms the generator placed, and the round's target score.
    int totalPlacedWords() const { return m_totalPlacedWords; }
    void setTotalPlacedWords(int count) { m_totalPlacedWords = count; }
    int totalScore() const { return m_totalScore; }
    void setTotalScore(int score) { m_totalScore = score; }

    // The terms still to play; index 0 is the term placed last, played next.
    QList<PlacedWord> &placedPaths() { return m_placedPaths; }
    const QList<PlacedWord> &placedPaths() const { return m_placedPaths; }

    // The live stack of a position, bottom first.
    virtual QStringList &getCell(int column, int row);
    const QStringList &getCell(int column, int row) const
    {
        return const_cast<AbstractDevedaGridStack *>(this)->getCell(column, row);
    }
    // The top text; a null text for an empty stack or a position off the board.
    QString getLetter(int column, int row) const;
    // The same live stack as getCell; the board component keeps it for its coins.
    QStringList &getLetters(int column, int row) { return getCell(column, row); }

    void pushLetter(const QString &text, int column, int row);
    // Sends "cellPopped" first, then removes the top; a null text when the stack was empty.
    QString popLetter(int column, int row);

    // Phrase mode pushes tile word i onto path cell i, single-letter mode
    // character i of the tile text.
    void pushWord(const TermEntry &entry, const GridPath &path, bool phrase = false);
    // Pops every cell of the path in order, then sends one "gridChanged".
    void popWordPath(const GridPath &path);

    // Every path along which the text can be traced on the tops.
    virtual QList<GridPath> findWordOccurences(const QString &text, bool phrase = false, int wordCount = -1,
                                               bool prefixesOnly = false, bool firstCellsOnly = false) const;

    // True when b is a reversed, compared over a's length.
    static bool palindromePaths(const GridPath &a, const GridPath &b);
    bool pointsAreAdjacent(const std::optional<QPoint> &p, const std::optional<QPoint> &q) const;
    virtual const QList<QPoint> &getAdjacency(int column, int row) const;

protected:
    // The symbols of a text: its words split at single spaces in phrase mode,
    // else its characters. Phrases go through a one-entry cache, so the
    // recursive search splits a term once.
    QStringList symbolsOf(const QString &text, bool phrase) const;

    // Row-major index of a position, or -1 when it lies off the board.
    virtual int positionIndex(int column, int row) const;
    int checkedIndex(int column, int row) const;

    QList<QStringList> m_grid;
    QList<QList<QPoint>> m_adjacency;

private:
    int m_totalPlacedWords = 0;
    int m_totalScore = 0;
    int m_gridWidth;
    int m_gridHeight;
    mutable QString m_splitText;
    mutable QStringList m_splitWords;
    QList<PlacedWord> m_placedPaths;
};
