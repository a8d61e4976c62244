#pragma once

#include "model/HighScoreEntry.h"
#include "platform/Record.h"

#include <QList>
#include <QObject>
#include <memory>

// An observable list of term-set ids. Once it has been sorted it stays sorted:
// ids added later take their place in ascending order.
class TermSetIdList : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    const QList<qint32> &ids() const { return m_ids; }
    int size() const { return int(m_ids.size()); }
    bool contains(qint32 id) const { return m_ids.contains(id); }
    bool isSortedAscending() const { return m_sorted; }

    void append(qint32 id);
    bool removeOne(qint32 id);
    void sortAscending();

Q_SIGNALS:
    void changed();

private:
    QList<qint32> m_ids;
    bool m_sorted = false;
};

// The high-score entries of every selection ever looked up, in creation order.
class HighScoresTable : public Storable
{
public:
    const QList<std::shared_ptr<HighScoreEntry>> &entries() const { return m_entries; }

    // Sorts the given list (for good) and returns the entry of that selection,
    // creating and appending it when the table has none.
    std::shared_ptr<HighScoreEntry> getHighscoreForTermsets(TermSetIdList &ids);

    QString recordAlias() const override { return QStringLiteral("HighScoresTable"); }
    void writeExternal(RecordWriter &out) const override;
    void readExternal(RecordReader &in) override;

private:
    QList<std::shared_ptr<HighScoreEntry>> m_entries;
};
