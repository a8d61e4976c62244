/*
 * Presents term sets as flat list rows that follow changes in the sets. setSets() replaces the
 * rows and has watch() subscribe to each one; the notifications meet in rowChanged(), which finds
 * the affected rows and names the roles to read again. Values are read from the sets on demand,
 * and setData() writes the tick straight to the set.
 */
#include "views/components/itemrenderers/TermSetListModel.h"

#include "model/QuizletTermSet.h"
#include "model/ScoreSet.h"

TermSetListModel::TermSetListModel(QObject *parent) : QAbstractListModel(parent) {}

TermSetListModel::~TermSetListModel() = default;

void TermSetListModel::setSets(const QList<std::shared_ptr<QuizletTermSet>> &sets)
{
    beginResetModel();
    // Subscriptions are dropped before the rows are cleared, because their callbacks hold raw
    // pointers that m_sets keeps alive.
    for (const auto &c : std::as_const(m_connections))
        disconnect(c);
    m_connections.clear();
    m_listeners.clear();
    m_sets.clear();
    for (const auto &set : sets) {
        // Later code dereferences rows unchecked, so null sets are left out. Row numbers can
        // therefore differ from positions in the given list.
        if (set)
            m_sets << set;
    }
    endResetModel();
    // watch() looks the set up by row, so it can run only once m_sets is filled.
    for (int row = 0; row < m_sets.size(); ++row)
        watch(row);
}

void TermSetListModel::watch(int row)
{
    QuizletTermSet *set = m_sets.at(row).get();
    // The green count and the term count are painted as one text, so they are announced together.
    const QList<int> totals{GreenRole, TermCountRole};
    m_listeners.listen(*set, TermSet::TOTALS_CHANGED, [this, set, totals](Event &) { rowChanged(set, totals); });
    // A rating written without a recount shows at once too.
    if (set->scores())
        m_listeners.listen(*set->scores(), ScoreSet::CHANGE, [this, set, totals](Event &) { rowChanged(set, totals); });
    m_connections << connect(set, &TermSet::checkedChanged, this, [this, set] { rowChanged(set, {CheckedRole}); });
    m_connections << connect(set, &TermSet::entriesChanged, this, [this, set, totals] { rowChanged(set, totals); });
    m_connections << connect(set, &TermSet::nameChanged, this, [this, set] { rowChanged(set, {NameRole}); });
    m_connections << connect(set, &TermSet::scoresChanged, this, [this, set, totals] { rowChanged(set, totals); });
}

void TermSetListModel::rowChanged(const QuizletTermSet *set, const QList<int> &roles)
{
    // Callbacks identify the set by pointer, and its row is looked up at each change. The loop
    // does not stop at the first match, so a set listed twice refreshes on both rows.
    for (int row = 0; row < m_sets.size(); ++row) {
        if (m_sets.at(row).get() == set)
            Q_EMIT dataChanged(index(row), index(row), roles);
    }
}

int TermSetListModel::rowOf(qint32 id) const
{
    for (int row = 0; row < m_sets.size(); ++row) {
        if (m_sets.at(row)->quizletID() == id)
            return row;
    }
    // An id that is not listed gives -1; with duplicates the first row wins.
    return -1;
}

int TermSetListModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(m_sets.size()); }

QVariant TermSetListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const QuizletTermSet &set = *m_sets.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    // The tooltip gives the full name, which the row may have shortened to fit.
    case Qt::ToolTipRole:
    case NameRole:
        return set.name();
    case GreenRole:
        // A set without a rating list counts as having no green terms.
        return set.scores() ? set.scores()->green() : 0;
    case TermCountRole:
        return set.termCount();
    case CheckedRole:
        return set.checked();
    case IdRole:
        return set.quizletID();
    default:
        return {};
    }
}

bool TermSetListModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != CheckedRole || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return false;
    // No dataChanged is emitted here: the row refreshes through the set's checkedChanged signal,
    // as it does for a tick changed elsewhere.
    m_sets.at(index.row())->setChecked(value.toBool());
    return true;
}

QHash<int, QByteArray> TermSetListModel::roleNames() const
{
    return {{NameRole, "name"}, {GreenRole, "green"}, {TermCountRole, "termCount"}, {CheckedRole, "checked"}, {IdRole, "id"}};
}
