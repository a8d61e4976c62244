#pragma once

#include "platform/EventDispatcher.h"

#include <QAbstractListModel>
#include <QList>
#include <memory>

class TermEntry;
class TermSet;

// The rows of a list of term entries: a whole set (the details screen) or
// terms of several sets (the review screen). Entries are read through their
// sets, and only the sets' notifications are heard, so a rating changed
// anywhere shows on its row.
class TermEntryListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role { TermRole = Qt::UserRole + 1, DefinitionRole, ImageRole, ScoreRole };

    explicit TermEntryListModel(QObject *parent = nullptr);
    ~TermEntryListModel() override;

    // Every entry of the set, refilled when its entries change.
    void setTermSet(TermSet *set);
    // These entries, each read through its own set.
    void setEntries(const QList<std::shared_ptr<TermEntry>> &entries);

    std::shared_ptr<TermEntry> entryAt(int row) const { return m_entries.value(row); }

    int rowCount(const QModelIndex &parent = {}) const override;
    // ImageRole is the picture's address, empty for an entry without one.
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    // ScoreRole writes the entry's rating into its set.
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QHash<int, QByteArray> roleNames() const override;

private:
    void reset(const QList<std::shared_ptr<TermEntry>> &entries, TermSet *whole);
    void watch(TermSet *set);
    void showRatingsOf(const TermSet *set);

    QList<std::shared_ptr<TermEntry>> m_entries;
    QList<QMetaObject::Connection> m_connections;
    ListenerGroup m_scoreListeners;
};
