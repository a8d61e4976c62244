/*
 * Stores a term set as header, name and keyed entries, and restores it in two stages. Reading
 * checks the entries' structure and keeps their bytes; a loader given to TermSet::deferEntries()
 * decodes them later, and a write before then puts the same bytes back. Damage keeps the whole
 * entries in front of it. Ratings are not part of this record: takeScoresFromProfile() fetches
 * them afterwards, since it needs the id from the header and, for fresh ratings, the entry count.
 */
#include "model/QuizletTermSet.h"

#include "controller/ProfileDataManager.h"
#include "model/StoredText.h"

#include <QLoggingCategory>
#include <stdexcept>

namespace {
Q_LOGGING_CATEGORY(lcTermSet, "tallow.model.termsets")

const bool registered = (RecordRegistry::add<QuizletTermSet>(), true);

// The least a stored entry takes: its key, an envelope (alias count and body
// length) and a body of an index and four empty texts.
constexpr qint64 MIN_STORED_ENTRY_BYTES = 4 + 6 + 12;
} // namespace

QuizletTermSet::QuizletTermSet(std::shared_ptr<QuizletSetData> header) { setSet(std::move(header)); }

QuizletTermSet::~QuizletTermSet() = default;

void QuizletTermSet::setSet(std::shared_ptr<QuizletSetData> header)
{
    // Compares the pointers, so another header object with equal values still replaces this one
    // and signals.
    if (m_set == header)
        return;
    // The old header may live on with other owners; still connected, its changes would count as
    // changes of this set.
    disconnect(m_headerConnection);
    m_set = std::move(header);
    noteChange();
    if (m_set) {
        m_headerConnection = connect(m_set.get(), &QuizletSetData::changed, this, [this] {
            noteChange();
            Q_EMIT nameChanged();
        });
    }
    Q_EMIT setChanged();
    Q_EMIT nameChanged();
}

QString QuizletTermSet::name() const { return m_set ? m_set->name() : QString(); }

void QuizletTermSet::setName(const QString &name)
{
    // readExternal() relies on this check: the stored name passes when it equals the header's, and
    // any other name raises the error below and marks the record as damaged.
    if (name == this->name())
        return;
    throw std::logic_error("Name is read only in QTS");
}

QString QuizletTermSet::lang_terms() const { return m_set ? m_set->lang_terms() : QString(); }

QString QuizletTermSet::lang_definitions() const { return m_set ? m_set->lang_definitions() : QString(); }

int QuizletTermSet::termCount() const
{
    // Real entries win over the service's count: a header that says 20 with 18 entries gives 18.
    if (entryCount() > 0)
        return entryCount();
    return m_set ? m_set->term_count() : 0;
}

void QuizletTermSet::initializeScores()
{
    // The list gets its length from the entries present now, so call this after they are in place;
    // without entries it is empty.
    const qint32 rating = ProfileDataManager::instance().currentProfile().settings().defaultWordRating();
    setScores(std::make_shared<QuizletScoreSet>(quizletID(), QList<qint32>(entryCount(), rating)));
}

std::shared_ptr<QuizletScoreSet> QuizletTermSet::quizletScores() const
{
    // Gives null for ratings of another ScoreSet type as well.
    return std::dynamic_pointer_cast<QuizletScoreSet>(scores());
}

void QuizletTermSet::writeExternal(RecordWriter &out) const
{
    if (m_set)
        out.writeRecord(*m_set);
    else
        out.writeRecord(QuizletSetData());
    // The same text as in the header, shortened by the same function, because readExternal() takes
    // a difference between the two as damage.
    StoredText::write(out, name());
    // Entries never read since the record was are written back as they came.
    if (entriesDeferred()) {
        // This count matches the kept bytes, not what the record once claimed: if 50 entries were
        // announced and the 31st was broken, 30 are written with the bytes of those 30.
        out.writeInt(qint32(entryCount()));
        out.writeShared(m_deferredBytes);
        return;
    }
    out.writeInt(qint32(entries().length()));
    const auto &keys = entries().keys();
    const auto &values = entries().values();
    for (qsizetype i = 0; i < values.size(); ++i) {
        out.writeInt(qint32(keys[i].toString().toInt()));
        out.writeRecord(*values[i]);
    }
}

void QuizletTermSet::readExternal(RecordReader &in)
{
    m_damaged = false;
    qint64 entriesStart = 0;
    qint64 entriesEnd = 0;
    qint32 whole = 0;
    try {
        std::shared_ptr<QuizletSetData> header = in.readRecordOf<QuizletSetData>();
        const bool headerDamaged = header->isDamaged();
        // Installed before the damage is reported, so the set keeps whatever could be read of the
        // header; the entries are then given up, as none has been counted yet.
        setSet(std::move(header));
        if (headerDamaged)
            throw RecordError("its header is damaged");
        setName(in.readUTF());
        const qint32 count = in.readInt();
        // At 22 bytes for the smallest entry (4 + 6 + 12), a count of 100 calls for at least 2200
        // bytes.
        in.requireCount(count, MIN_STORED_ENTRY_BYTES);
        entriesStart = entriesEnd = in.position();
        for (; whole < count; ++whole) {
            in.readInt();
            skipEntry(in);
            // Moves on after the entry has passed in full, so the kept range ends in front of a
            // broken one.
            entriesEnd = in.position();
        }
    } catch (const std::exception &error) {
        // The handler takes std::exception because setName() raises std::logic_error, which has to
        // end as damage like a RecordError.
        qCWarning(lcTermSet) << "record of set" << quizletID() << "is damaged (" << error.what() << "); it keeps"
                             << whole << "entries";
        m_damaged = true;
        while (!in.atEnd())
            in.readByte();
    }
    // Runs after damage too, with the entries that passed.
    deferEntries(in, entriesStart, entriesEnd, whole);
}

// The entries' texts are decoded when the set is first used: start-up reads
// every saved set, and most are not played in a run.
void QuizletTermSet::deferEntries(const RecordReader &in, qint64 from, qint64 to, qint32 count)
{
    if (count == 0)
        return;
    m_deferredBytes = in.bytesRead(from, to);
    TermSet::deferEntries(count, [this, count] {
        const QByteArrayView bytes = m_deferredBytes.view();
        // fromRawData() does not copy, so m_deferredBytes must stay filled until the loop has read
        // the last entry; it is released after that.
        RecordReader stored(QByteArray::fromRawData(bytes.data(), bytes.size()));
        entries().reserve(count);
        for (qint32 i = 0; i < count; ++i) {
            const qint32 key = stored.readInt();
            adoptEntry(key, readEntry(stored));
        }
        m_deferredBytes = SharedBytes();
    });
}

// The checks of readEntry(), without decoding a text.
void QuizletTermSet::skipEntry(RecordReader &in)
{
    // Compared as raw bytes to spare a decoded string. The literal must equal
    // TermEntry::RECORD_ALIAS, or this check and readEntry() would accept different records.
    if (in.readUTFBytes() != QByteArrayView("TermEntry"))
        throw RecordError("a term set record holds a record that is no term entry");
    const qint32 length = in.readInt();
    in.requireCount(length);
    // What must remain after the body: with 100 bytes left and a length of 40, the fields have to
    // stop at 60.
    const qint64 end = in.remaining() - length;
    // An index and four texts, the layout TermEntry::readFields() is expected to read; a new field
    // there needs a matching step here.
    in.readInt();
    for (int text = 0; text < 4; ++text)
        in.readUTFBytes();
    if (in.remaining() != end)
        throw RecordError("a term entry record has a wrong length");
}

// An entry is a nested record like any other (alias, body length, body), but
// it is read in place rather than through the registry: a saved set holds
// hundreds of entries, and start-up reads every one of them.
std::shared_ptr<TermEntry> QuizletTermSet::readEntry(RecordReader &in)
{
    if (in.readUTF() != TermEntry::RECORD_ALIAS)
        throw RecordError("a term set record holds a record that is no term entry");
    const qint32 length = in.readInt();
    in.requireCount(length);
    const qint64 end = in.remaining() - length;
    auto entry = std::make_shared<TermEntry>();
    entry->readFields(in);
    if (in.remaining() != end)
        throw RecordError("term entry record " + std::to_string(entry->index()) + " has a wrong length");
    return entry;
}

bool QuizletTermSet::takeScoresFromProfile()
{
    PlayerProfile &profile = ProfileDataManager::instance().currentProfile();
    if (auto kept = profile.scoreSets().getEntry(quizletID())) {
        setScores(std::move(kept));
        return true;
    }
    initializeScores();
    // Has to follow initializeScores(), since quizletScores() hands over the ratings made there.
    profile.addScore(quizletID(), quizletScores());
    return false;
}
