/*
 * Holds the player's data and stores it as one record with nested records inside. The reader takes
 * the fields in exactly the writer's order, so both must change together. The score map and the
 * selection are never null, as their accessors dereference them unchecked.
 */
#include "model/PlayerProfile.h"

#include <stdexcept>

namespace {
const bool registered = (RecordRegistry::add<PlayerProfile>(), true);
} // namespace

PlayerProfile::PlayerProfile()
    : m_scoreSets(std::make_unique<HashMap<QuizletScoreSet>>()), m_selectedTermSets(std::make_unique<TermSetIdList>())
{
}

PlayerProfile::~PlayerProfile() = default;

HighScoresTable &PlayerProfile::activeHighScoreTable()
{
    // Every mode name other than LIVES_GAMEPLAY_MODE shares the timed table.
    return m_settings.gameplayMode() == LIVES_GAMEPLAY_MODE ? m_livesHighScores : m_timedHighScores;
}

void PlayerProfile::addSelectedTermset(qint32 termSetId)
{
    // The list itself accepts duplicates, so this test is what keeps them out.
    if (!m_selectedTermSets->contains(termSetId))
        m_selectedTermSets->append(termSetId);
}

void PlayerProfile::removeSelectedTermset(qint32 termSetId) { m_selectedTermSets->removeOne(termSetId); }

void PlayerProfile::clearSelectedTermset() { m_selectedTermSets = std::make_unique<TermSetIdList>(); }

std::shared_ptr<QuizletScoreSet> PlayerProfile::getScore(qint32 termSetId) const
{
    auto scores = m_scoreSets->getEntry(termSetId);
    // The map never holds a null value, so null means the id has no ratings.
    if (!scores)
        throw std::logic_error("trying to get non-existent score for QTS id" + std::to_string(termSetId));
    return scores;
}

void PlayerProfile::addScore(qint32 termSetId, std::shared_ptr<QuizletScoreSet> scores)
{
    // Passing null removes the id's ratings, as putEntry treats null as no value.
    m_scoreSets->putEntry(termSetId, std::move(scores));
}

void PlayerProfile::writeExternal(RecordWriter &out) const
{
    out.writeUTF(m_name);
    out.writeInt(m_coins);
    out.writeRecord(m_settings);
    out.writeRecord(*m_scoreSets);
    out.writeRecord(m_timedHighScores);
    out.writeRecord(m_livesHighScores);
    out.writeInt(qint32(m_selectedTermSets->size()));
    for (qint32 id : m_selectedTermSets->ids())
        out.writeInt(id);
}

void PlayerProfile::readExternal(RecordReader &in)
{
    m_name = in.readUTF();
    m_coins = in.readInt();
    m_settings = *in.readRecordOf<Settings>();
    // The old map is destroyed here, so references taken from scoreSets() before loading must be
    // fetched again.
    m_scoreSets = in.readRecordOf<HashMap<QuizletScoreSet>>();
    m_timedHighScores = *in.readRecordOf<HighScoresTable>();
    m_livesHighScores = *in.readRecordOf<HighScoresTable>();
    const qint32 count = in.readInt();
    in.requireCount(count, 4);
    // A new list starts unsorted, so the ids keep their stored order until a high-score look-up
    // sorts them.
    auto selected = std::make_unique<TermSetIdList>();
    for (qint32 i = 0; i < count; ++i)
        selected->append(in.readInt());
    m_selectedTermSets = std::move(selected);
}
