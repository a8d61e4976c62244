/*
 * Keeps the last, today's and highest score of one selection and stores them as a record. Reading
 * today's best may reset it and setting it may raise the high score; both take the time from
 * now(), which follows the replaceable source when one is set.
 */
#include "model/HighScoreEntry.h"

namespace {
const bool registered = (RecordRegistry::add<HighScoreEntry>(), true);

HighScoreEntry::TimeSource &timeSource()
{
    // Built on first call, so entries made during static initialisation, such as EMPTY_HIGHSCORE,
    // can already use now().
    static HighScoreEntry::TimeSource source;
    return source;
}
} // namespace

const std::shared_ptr<HighScoreEntry> HighScoreEntry::EMPTY_HIGHSCORE = std::make_shared<HighScoreEntry>();

void HighScoreEntry::setTimeSource(TimeSource source) { timeSource() = std::move(source); }

QDateTime HighScoreEntry::now()
{
    return timeSource() ? timeSource()().toUTC() : QDateTime::currentDateTimeUtc();
}

HighScoreEntry::HighScoreEntry(const QList<qint32> &ids) : m_setIds(ids), m_todaysBestStamp(now()) {}

qint32 HighScoreEntry::todaysBest()
{
    // Whole UTC dates are compared: a stamp from an earlier month stays stale
    // even when its day of the month is higher than today's.
    const QDateTime current = now();
    // A stamp later than the current date, as after the clock was set back, keeps its score.
    if (m_todaysBestStamp.toUTC().date() < current.date()) {
        m_todaysBest = 0;
        m_todaysBestStamp = current;
    }
    return m_todaysBest;
}

void HighScoreEntry::setTodaysBest(qint32 value)
{
    // A lower value still replaces today's best; only the high score never drops here.
    m_todaysBest = value;
    m_todaysBestStamp = now();
    if (value > m_highScore)
        m_highScore = value;
}

QString HighScoreEntry::toString() const
{
    QString text = QStringLiteral("HighScoreEntry: ");
    for (qint32 id : m_setIds)
        text += QString::number(id) + QLatin1Char(',');
    return text;
}

void HighScoreEntry::writeExternal(RecordWriter &out) const
{
    out.writeInt(qint32(m_setIds.size()));
    for (qint32 id : m_setIds)
        out.writeInt(id);
    out.writeInt(m_lastScore);
    out.writeInt(m_todaysBest);
    out.writeDate(m_todaysBestStamp);
    out.writeInt(m_highScore);
}

void HighScoreEntry::readExternal(RecordReader &in)
{
    const qint32 count = in.readInt();
    // Each id takes 4 bytes, and the count is checked before it sizes the list.
    in.requireCount(count, 4);
    QList<qint32> ids;
    ids.reserve(count);
    for (qint32 i = 0; i < count; ++i)
        ids.append(in.readInt());
    m_setIds = std::move(ids);
    m_lastScore = in.readInt();
    m_todaysBest = in.readInt();
    m_todaysBestStamp = in.readDate();
    m_highScore = in.readInt();
}
