/*
 * Owns the entries of a set and keeps its change stamp and signals in step with them. Entries
 * arrive through adoptEntry, either from addWord or from a deferred reader that runs once, at the
 * first access to the collection. Setters skip equal values, and only changes to recorded data
 * move the stamp.
 */
#include "model/TermSet.h"

#include "model/Scores.h"

TermSet::TermSet() : m_entries(std::make_unique<HashMap<TermEntry>>()) {}

TermSet::~TermSet() = default;

void TermSet::setName(const QString &name)
{
    if (m_name == name)
        return;
    m_name = name;
    noteChange();
    Q_EMIT nameChanged();
}

void TermSet::setScores(std::shared_ptr<ScoreSet> scores)
{
    if (m_scores == scores)
        return;
    m_scores = std::move(scores);
    Q_EMIT scoresChanged();
}

void TermSet::setChecked(bool checked)
{
    if (m_checked == checked)
        return;
    m_checked = checked;
    Q_EMIT checkedChanged();
}

std::shared_ptr<TermEntry> TermSet::addWord(const QString &term, const QString &definition, const QString &image)
{
    // The deferred entries must be in first, or length() would hand out an index they use: after
    // three of them the new entry gets 3.
    readDeferredEntries();
    auto entry = std::make_shared<TermEntry>(term, definition, image);
    const int index = m_entries->length();
    entry->setIndex(index);
    adoptEntry(index, entry);
    return entry;
}

void TermSet::adoptEntry(const HashKey &key, std::shared_ptr<TermEntry> entry)
{
    entry->setOwner(this);
    m_entries->putEntry(key, std::move(entry));
    noteChange();
    Q_EMIT entriesChanged();
}

void TermSet::deferEntries(int count, std::function<void()> reader)
{
    m_deferredCount = count;
    m_deferredReader = std::move(reader);
}

// Reading what the record holds is no change of the set: its stamp stays.
void TermSet::readDeferredEntries() const
{
    if (!m_deferredReader)
        return;
    // The reader is taken out before it runs, so a call to entries() from inside it does not start
    // it again.
    const std::function<void()> reader = std::move(m_deferredReader);
    m_deferredReader = nullptr;
    // adoptEntry stamps the set for every entry it takes, so the old stamp is put back afterwards.
    const quint64 stamp = m_lastChange;
    reader();
    const_cast<TermSet *>(this)->m_lastChange = stamp;
}

void TermSet::resetWords()
{
    // Dropped without being run; otherwise the old entries would turn up in the new collection.
    m_deferredReader = nullptr;
    m_entries = std::make_unique<HashMap<TermEntry>>();
    noteChange();
    Q_EMIT entriesChanged();
}

void TermSet::totalWordScores()
{
    if (m_scores)
        m_scores->recalcTotals();
    dispatchEvent(Event(TOTALS_CHANGED));
}

bool TermSet::anyImperfect() const
{
    if (entries().length() == 0)
        return true;
    for (const auto &entry : entries().values()) {
        if (entry->score() != Scores::GREEN)
            return true;
    }
    return false;
}
