#pragma once

#include "platform/EventDispatcher.h"
#include "platform/Record.h"

#include <QList>

// The ratings of one term set's terms by index, with their count per level.
// A summed score set (counts given from outside) is for display only and
// cannot be stored. Every change of the counts dispatches "change".
class ScoreSet : public EventDispatcher, public Storable
{
public:
    static inline const QString CHANGE = QStringLiteral("change");
    // The stored count is a signed 16-bit field.
    static constexpr int MAX_RATINGS = 32767;

    ScoreSet() = default;
    explicit ScoreSet(QList<qint32> ratings);

    const QList<qint32> &entryScores() const { return m_entryScores; }
    // Replaces every rating and recounts, without an event (a new set's ratings).
    void setEntryScores(QList<qint32> ratings);

    int red() const { return m_red; }
    int orange() const { return m_orange; }
    int yellow() const { return m_yellow; }
    int green() const { return m_green; }
    bool isSummary() const { return m_summary; }

    // Grows the list when the index lies past its end; the gaps count as red.
    // Raises std::logic_error for an index outside 0 .. MAX_RATINGS - 1.
    void setScore(int index, int rating);
    // Recounts; a rating outside 0..3 becomes 0 (red).
    void recalcTotals();
    void addTotals(const ScoreSet &other);
    void substractTotals(const ScoreSet &other);
    void setSummary(int red, int orange, int yellow, int green);

    QString recordAlias() const override { return QStringLiteral("ScoreSet"); }
    // Raises std::logic_error for a summary set or one of more than MAX_RATINGS ratings.
    void writeExternal(RecordWriter &out) const override;
    void readExternal(RecordReader &in) override;

private:
    void changed();

    QList<qint32> m_entryScores;
    int m_red = 0;
    int m_orange = 0;
    int m_yellow = 0;
    int m_green = 0;
    bool m_summary = false;
};
