#pragma once

#include <QList>
#include <QPoint>
#include <QString>

class TermEntry;

// A term laid on the board and the cells it was laid on: path cell i holds
// symbol i. The entry belongs to its term set; the path is the word's own copy.
class PlacedWord
{
public:
    PlacedWord(TermEntry *word, const QList<QPoint> &path);

    TermEntry *word() const { return m_word; }
    const QList<QPoint> &path() const { return m_path; }

    // The entry's term.
    QString toString() const;

private:
    TermEntry *m_word;
    QList<QPoint> m_path;
};
