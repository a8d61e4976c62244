#pragma once

#include "model/ScoreSet.h"

#include <QObject>

// The ratings of one saved term set together with the set's id: the form in
// which the profile keeps a set's ratings.
class QuizletScoreSet : public QObject, public ScoreSet
{
    Q_OBJECT
    Q_PROPERTY(qint32 id READ id WRITE setId NOTIFY idChanged)
public:
    explicit QuizletScoreSet(qint32 id = 0, QList<qint32> ratings = {});

    qint32 id() const { return m_id; }
    void setId(qint32 id);

    QString recordAlias() const override { return QStringLiteral("QuizletScoreSet"); }
    void writeExternal(RecordWriter &out) const override;
    void readExternal(RecordReader &in) override;

Q_SIGNALS:
    void idChanged();

private:
    qint32 m_id = 0;
};
