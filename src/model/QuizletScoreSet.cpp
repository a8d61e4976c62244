/*
 * Puts the set id in front of the base class's ratings record and registers both this record and
 * the map of such records.
 */
#include "model/QuizletScoreSet.h"

#include "model/HashMap.h"

namespace {
// The stored maps are the profile's score sets by term-set id.
const bool registered = (RecordRegistry::add<QuizletScoreSet>(), RecordRegistry::add<HashMap<QuizletScoreSet>>(), true);
} // namespace

QuizletScoreSet::QuizletScoreSet(qint32 id, QList<qint32> ratings) : ScoreSet(std::move(ratings)), m_id(id) {}

void QuizletScoreSet::setId(qint32 id)
{
    if (m_id == id)
        return;
    m_id = id;
    Q_EMIT idChanged();
}

void QuizletScoreSet::writeExternal(RecordWriter &out) const
{
    // The record names no fields, so readExternal() has to take the id first too.
    out.writeInt(m_id);
    ScoreSet::writeExternal(out);
}

void QuizletScoreSet::readExternal(RecordReader &in)
{
    m_id = in.readInt();
    ScoreSet::readExternal(in);
}
