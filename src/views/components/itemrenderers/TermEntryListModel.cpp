/*
 * Presents term entries as flat list rows and refreshes a row when its rating changes. Both public
 * setters go through reset(), which swaps the rows, then has watch() subscribe to the sets that
 * own them. Values are read from the entries on demand, so no copy of a term or rating is kept
 * here. setData() emits no dataChanged of its own; the refresh arrives through the owning set's
 * rating list and showRatingsOf().
 */
#include "views/components/itemrenderers/TermEntryListModel.h"

#include "model/ScoreSet.h"
#include "model/TermEntry.h"
#include "model/TermSet.h"

#include <QSet>

TermEntryListModel::TermEntryListModel(QObject *parent) : QAbstractListModel(parent) {}

TermEntryListModel::~TermEntryListModel() = default;

void TermEntryListModel::setTermSet(TermSet *set)
{
    // A null set empties the list, since reset() then gets no entries and nothing to watch.
    reset(set ? set->entries().values() : QList<std::shared_ptr<TermEntry>>(), set);
}

void TermEntryListModel::setEntries(const QList<std::shared_ptr<TermEntry>> &entries) { reset(entries, nullptr); }

void TermEntryListModel::reset(const QList<std::shared_ptr<TermEntry>> &entries, TermSet *whole)
{
    beginResetModel();
    // The old subscriptions capture raw set pointers, so they go before the rows they served.
    for (const auto &c : std::as_const(m_connections))
        disconnect(c);
    m_connections.clear();
    m_scoreListeners.clear();
    m_entries.clear();
    for (const auto &entry : entries) {
        // Null entries are dropped here because the rest of the class dereferences rows unchecked.
        if (entry)
            m_entries << entry;
    }
    endResetModel();
    // Gathering owners in a set gives one subscription per set: 20 entries from 2 sets lead to 2
    // watch() calls, not 20.
    QSet<TermSet *> owners;
    for (const auto &entry : std::as_const(m_entries))
        owners.insert(entry->owner());
    // Adding the whole set by hand keeps it watched even while it has no entries. The null removed
    // next comes from ownerless entries or from setEntries(), which passes no whole set.
    owners.insert(whole);
    owners.remove(nullptr);
    for (TermSet *set : std::as_const(owners))
        watch(set);
    // The refill runs reset() again, which drops this connection and makes a new one.
    if (whole)
        m_connections << connect(whole, &TermSet::entriesChanged, this, [this, whole] { setTermSet(whole); });
}

// The one place that knows how a set tells of its ratings: its rating list
// reports every change, and a new list replaces it whole.
void TermEntryListModel::watch(TermSet *set)
{
    const auto listenToRatings = [this, set] {
        // A set may have no rating list yet; scoresChanged then brings the listener in once there
        // is one.
        if (set->scores())
            m_scoreListeners.listen(*set->scores(), ScoreSet::CHANGE, [this, set](Event &) { showRatingsOf(set); });
    };
    listenToRatings();
    m_connections << connect(set, &TermSet::scoresChanged, this, [this, set, listenToRatings] {
        listenToRatings();
        showRatingsOf(set);
    });
    // The model does not own the sets, so the end of any watched one empties the whole list, rows
    // of other sets included, and drops the raw pointers captured above.
    m_connections << connect(set, &QObject::destroyed, this, [this] { setEntries({}); });
}

void TermEntryListModel::showRatingsOf(const TermSet *set)
{
    // The whole list is scanned because rows of one set may be scattered among those of others.
    for (int row = 0; row < m_entries.size(); ++row) {
        if (m_entries.at(row)->owner() == set)
            Q_EMIT dataChanged(index(row), index(row), {ScoreRole});
    }
}

int TermEntryListModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(m_entries.size()); }

QVariant TermEntryListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const TermEntry &entry = *m_entries.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case TermRole:
        return entry.term();
    case DefinitionRole:
        return entry.definition();
    case ImageRole:
        return entry.hasImage() ? entry.image() : QString();
    case ScoreRole:
        return entry.score();
    default:
        return {};
    }
}

bool TermEntryListModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != ScoreRole || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return false;
    TermEntry &entry = *m_entries.at(index.row());
    // Without an owner or a rating list there is nowhere to store the rating; false tells the
    // caller that nothing changed.
    if (!entry.owner() || !entry.owner()->scores())
        return false;
    entry.setScore(value.toInt());
    return true;
}

QHash<int, QByteArray> TermEntryListModel::roleNames() const
{
    return {{TermRole, "term"}, {DefinitionRole, "definition"}, {ImageRole, "image"}, {ScoreRole, "score"}};
}
