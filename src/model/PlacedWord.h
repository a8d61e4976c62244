#pragma once

#include <QList>
#include <QPoint>
#include <QString>
#include <memory>

class TermEntry;

// A term laid on the board and the cells it was laid on: path cell i holds
// symbol i. The entry belongs to its term set; the path is the word's own copy.
class PlacedWord
{
public:
    PlacedWord(std::shared_ptr<TermEntry> word, const QList<QPoint> &path);

    const std::shared_ptr<TermEntry> &word() const { return m_word; }
    const QList<QPoint> &path() const { return m_path; }

    // The entry's term.
    QString toString() const;

private:
    std::shared_ptr<TermEntry> m_word;
    QList<QPoint> m_path;
};
