#pragma once

#include "platform/Record.h"

#include <QDateTime>
#include <QList>
#include <functional>
#include <memory>

// The best scores of one selection of term sets. Today's best goes back to 0
// at its first reading on a later UTC day than the one it was set on.
class HighScoreEntry : public Storable
{
public:
    explicit HighScoreEntry(const QList<qint32> &ids = {});

    // The entry the home screen shows while no term set is selected.
    static const std::shared_ptr<HighScoreEntry> EMPTY_HIGHSCORE;

    // The time source of the staleness test; tests set their own, and an
    // empty function restores the system clock.
    using TimeSource = std::function<QDateTime()>;
    static void setTimeSource(TimeSource source);
    static QDateTime now();

    const QList<qint32> &setIds() const { return m_setIds; }
    qint32 lastScore() const { return m_lastScore; }
    qint32 highScore() const { return m_highScore; }
    const QDateTime &todaysBestStamp() const { return m_todaysBestStamp; }

    qint32 todaysBest();
    void setTodaysBest(qint32 value);

    // Same ids at the same positions.
    bool idsMatch(const QList<qint32> &ids) const { return ids == m_setIds; }
    QString toString() const;

    QString recordAlias() const override { return QStringLiteral("HighScoreEntry"); }
    void writeExternal(RecordWriter &out) const override;
    void readExternal(RecordReader &in) override;

private:
    QList<qint32> m_setIds;
    qint32 m_lastScore = 0;
    qint32 m_todaysBest = 0;
    QDateTime m_todaysBestStamp;
    qint32 m_highScore = 0;
};
