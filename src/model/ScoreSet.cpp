/*
 * Keeps a list of ratings and four counts in step. Changes to the list end in recalcTotals(),
 * which counts anew and also repairs values out of range. The summing methods go another way: they
 * set the counts directly, leave the list alone and mark the set as one that cannot be stored.
 * setEntryScores() sends no event, so neither construction nor a read announces a change.
 */
#include "model/ScoreSet.h"

#include "model/Scores.h"

#include <stdexcept>

namespace {
const bool registered = (RecordRegistry::add<ScoreSet>(), true);
} // namespace

ScoreSet::ScoreSet(QList<qint32> ratings) { setEntryScores(std::move(ratings)); }

void ScoreSet::setEntryScores(QList<qint32> ratings)
{
    m_entryScores = std::move(ratings);
    recalcTotals();
}

void ScoreSet::setScore(int index, int rating)
{
    // The highest index, 32766, makes a list of 32767 ratings, the most a signed 16-bit count can
    // hold.
    if (index < 0 || index >= MAX_RATINGS)
        throw std::logic_error("rating index out of range: " + std::to_string(index));
    if (index >= m_entryScores.size())
        m_entryScores.resize(index + 1, -1);
    m_entryScores[index] = rating;
    recalcTotals();
    changed();
}

void ScoreSet::recalcTotals()
{
    m_red = m_orange = m_yellow = m_green = 0;
    // By reference, because the default case writes the repaired value back: 3, 7, -1 becomes 3,
    // 0, 0 with one green and two red.
    for (qint32 &rating : m_entryScores) {
        switch (rating) {
        case Scores::ORANGE:
            ++m_orange;
            break;
        case Scores::YELLOW:
            ++m_yellow;
            break;
        case Scores::GREEN:
            ++m_green;
            break;
        default:
            rating = Scores::RED;
            ++m_red;
            break;
        }
    }
}

void ScoreSet::addTotals(const ScoreSet &other)
{
    setSummary(m_red + other.m_red, m_orange + other.m_orange, m_yellow + other.m_yellow, m_green + other.m_green);
}

void ScoreSet::substractTotals(const ScoreSet &other)
{
    setSummary(m_red - other.m_red, m_orange - other.m_orange, m_yellow - other.m_yellow, m_green - other.m_green);
}

void ScoreSet::setSummary(int red, int orange, int yellow, int green)
{
    m_red = red;
    m_orange = orange;
    m_yellow = yellow;
    m_green = green;
    // Nothing in this class clears the flag, so a set once summed stays unstorable.
    m_summary = true;
    changed();
}

void ScoreSet::changed() { dispatchEvent(Event(CHANGE)); }

void ScoreSet::writeExternal(RecordWriter &out) const
{
    if (m_summary)
        throw std::logic_error("Can't serialize a summary score set!");
    // A longer list would wrap its 16-bit count and store a different set.
    if (m_entryScores.size() > MAX_RATINGS)
        throw std::length_error("score set of " + std::to_string(m_entryScores.size()) +
                                " ratings is too long to store");
    out.writeShort(qint16(m_entryScores.size()));
    // One byte is enough, as the recount has left values from 0 to 3.
    for (qint32 rating : m_entryScores)
        out.writeByte(qint8(rating));
}

void ScoreSet::readExternal(RecordReader &in)
{
    const qint16 count = in.readShort();
    in.requireCount(count, 1);
    // Filled apart from the member, so a read that fails part-way leaves the old ratings and
    // counts whole.
    QList<qint32> ratings;
    ratings.reserve(count);
    for (qint16 i = 0; i < count; ++i)
        ratings.append(in.readByte());
    setEntryScores(std::move(ratings));
}
