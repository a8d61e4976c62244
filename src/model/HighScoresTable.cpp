/*
 * Finds or creates the score entry of a selection of term sets. The selection is sorted before it
 * is compared, so the order in which sets were chosen does not matter: 8, 3 and 3, 8 share one
 * entry.
 */
#include "model/HighScoresTable.h"

#include <algorithm>

namespace {
const bool registered = (RecordRegistry::add<HighScoresTable>(), true);
} // namespace

void TermSetIdList::append(qint32 id)
{
    // Adding 5 to 3, 8 gives 3, 5, 8; an equal id goes after those present.
    if (m_sorted)
        m_ids.insert(std::upper_bound(m_ids.begin(), m_ids.end(), id), id);
    else
        m_ids.append(id);
    Q_EMIT changed();
}

bool TermSetIdList::removeOne(qint32 id)
{
    if (!m_ids.removeOne(id))
        return false;
    Q_EMIT changed();
    return true;
}

void TermSetIdList::sortAscending()
{
    const bool wasSorted = std::is_sorted(m_ids.cbegin(), m_ids.cend());
    // Set even when nothing has to move, because later appends rely on it to insert in order.
    m_sorted = true;
    if (wasSorted)
        return;
    std::sort(m_ids.begin(), m_ids.end());
    Q_EMIT changed();
}

std::shared_ptr<HighScoreEntry> HighScoresTable::getHighscoreForTermsets(TermSetIdList &ids)
{
    ids.sortAscending();
    for (const auto &entry : std::as_const(m_entries)) {
        if (entry->idsMatch(ids.ids()))
            return entry;
    }
    // The table and the caller share this entry, so scores set on it are written with the table.
    auto entry = std::make_shared<HighScoreEntry>(ids.ids());
    m_entries.append(entry);
    return entry;
}

void HighScoresTable::writeExternal(RecordWriter &out) const
{
    out.writeInt(qint32(m_entries.size()));
    for (const auto &entry : m_entries)
        out.writeRecord(*entry);
}

void HighScoresTable::readExternal(RecordReader &in)
{
    const qint32 count = in.readInt();
    // Each nested entry holds at least its alias text and body length.
    in.requireCount(count, 6);
    QList<std::shared_ptr<HighScoreEntry>> entries;
    entries.reserve(count);
    for (qint32 i = 0; i < count; ++i)
        entries.append(std::shared_ptr<HighScoreEntry>(in.readRecordOf<HighScoreEntry>()));
    m_entries = std::move(entries);
}
