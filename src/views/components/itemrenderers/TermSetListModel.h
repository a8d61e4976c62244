#pragma once

#include "platform/EventDispatcher.h"

#include <QAbstractListModel>
#include <QList>
#include <memory>

class QuizletTermSet;

// The rows of a list of term sets: the saved sets of the home screen or the
// results of a search. Each row follows its set's tick and rating totals.
class TermSetListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role { NameRole = Qt::UserRole + 1, GreenRole, TermCountRole, CheckedRole, IdRole };

    explicit TermSetListModel(QObject *parent = nullptr);
    ~TermSetListModel() override;

    void setSets(const QList<std::shared_ptr<QuizletTermSet>> &sets);
    std::shared_ptr<QuizletTermSet> setAt(int row) const { return m_sets.value(row); }
    int rowOf(qint32 id) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    // CheckedRole sets the set's tick.
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QHash<int, QByteArray> roleNames() const override;

private:
    void watch(int row);
    void rowChanged(const QuizletTermSet *set, const QList<int> &roles);

    QList<std::shared_ptr<QuizletTermSet>> m_sets;
    QList<QMetaObject::Connection> m_connections;
    ListenerGroup m_listeners;
};
