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

void TermSet::resetWords()
{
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
    if (m_entries->length() == 0)
        return true;
    for (const auto &entry : m_entries->values()) {
        if (entry->score() != Scores::GREEN)
            return true;
    }
    return false;
}
