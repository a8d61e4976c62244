/*
 * Pairs a shared entry with its path; without an entry the text is null.
 */
#include "model/PlacedWord.h"

#include "model/TermEntry.h"

PlacedWord::PlacedWord(std::shared_ptr<TermEntry> word, const QList<QPoint> &path)
    : m_word(std::move(word)), m_path(path)
{
}

QString PlacedWord::toString() const
{
    return m_word ? m_word->term() : QString();
}
