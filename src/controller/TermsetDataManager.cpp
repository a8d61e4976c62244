/*
 * Keeps the saved term sets in one map, stored as a single property. Adding or removing a set
 * hands the map to the store, and saveCache() writes it out. To keep saving cheap, the map
 * remembers each set's encoded bytes with the change stamp they belong to and encodes again only
 * when the stamp differs. The player's profile should be loaded before loadCachedTermSets(), which
 * takes each set's ratings from it.
 */
#include "controller/TermsetDataManager.h"

#include <QLoggingCategory>
#include <algorithm>

namespace {
Q_LOGGING_CATEGORY(lcTermsets, "tallow.controller.termsets")

const bool registered = (RecordRegistry::add<TermsetDataManager::CachedTermSets>(), true);

std::unique_ptr<TermsetDataManager> &singleton()
{
    static std::unique_ptr<TermsetDataManager> manager;
    return manager;
}
} // namespace

TermsetDataManager::CachedTermSets::CachedTermSets()
{
    // Covers sets that come or go; a change inside a set shows in that set's own stamp.
    connect(this, &HashMapBase::lengthChanged, this, [this] { m_lastChange = Storable::nextChangeStamp(); });
}

std::optional<quint64> TermsetDataManager::CachedTermSets::lastChange() const
{
    // The newest stamp of the map and its sets: 7 for the map with 5 and 9 for two sets gives 9.
    // The map's own stamp is needed because a removed set no longer contributes one.
    quint64 latest = m_lastChange;
    for (const auto &set : values())
        latest = std::max(latest, set->lastChangeStamp());
    return latest;
}

void TermsetDataManager::CachedTermSets::writeExternal(RecordWriter &out) const
{
    // Sets that left the map leave the kept bytes too.
    QHash<const QuizletTermSet *, Encoded> kept;
    kept.reserve(length());
    // The layout is the count, then a key text and a full record for each set; readExternal()
    // relies on this order.
    out.writeInt(qint32(length()));
    for (qsizetype i = 0; i < length(); ++i) {
        const QuizletTermSet &set = *values()[i];
        out.writeUTF(keys()[i].toString());
        // A set not written or read before yields empty bytes here and is encoded below.
        Encoded encoded = m_encoded.value(&set);
        if (encoded.bytes.isEmpty() || encoded.stamp != set.lastChangeStamp())
            encoded = {set.lastChangeStamp(), RecordWriter::envelope(set)};
        out.writeShared(encoded.bytes);
        kept.insert(&set, std::move(encoded));
    }
    m_encoded = std::move(kept);
}

void TermsetDataManager::CachedTermSets::readExternal(RecordReader &in)
{
    const qint32 count = in.readInt();
    // A key text (2 bytes at least) and a nested record (alias and length, 6).
    in.requireCount(count, 8);
    // Reserved only after the check, so a damaged count does not decide how much memory is taken.
    // A count of 100 is checked at 8 bytes each, 800 in all.
    reserve(count);
    for (qint32 i = 0; i < count; ++i) {
        const QString key = in.readUTF();
        // Taken after the key, so the bytes kept below hold only the set's record, the same part
        // writeExternal() writes from its cache.
        const qint64 start = in.position();
        std::shared_ptr<QuizletTermSet> set(in.readRecordOf<QuizletTermSet>());
        // A damaged set is written anew, with what could be read.
        if (!set->isDamaged())
            m_encoded.insert(set.get(), {set->lastChangeStamp(), in.bytesRead(start, in.position())});
        putEntry(key, std::move(set));
    }
}

TermsetDataManager &TermsetDataManager::getInstance()
{
    if (!singleton())
        singleton() = std::make_unique<TermsetDataManager>();
    return *singleton();
}

void TermsetDataManager::resetForTests() { singleton().reset(); }

TermsetDataManager::TermsetDataManager(const QString &storeName)
    : m_persistence(storeName), m_cachedTermSets(std::make_shared<CachedTermSets>())
{
}

void TermsetDataManager::loadCachedTermSets()
{
    m_cachedTermSets = m_persistence.getPropertyAs<CachedTermSets>(CACHED_TERMSETS);
    // Nothing usable was stored, so an empty map takes its place; the other methods use the map
    // without a null test.
    if (!m_cachedTermSets) {
        m_cachedTermSets = std::make_shared<CachedTermSets>();
        return;
    }
    // One damaged set is enough to keep a copy of the whole property, made once after the loop.
    bool damaged = false;
    for (const auto &set : m_cachedTermSets->values()) {
        if (!set->takeScoresFromProfile())
            qCWarning(lcTermsets) << "saved set" << set->quizletID()
                                  << "has no ratings in the profile; it starts with fresh ones";
        damaged = damaged || set->isDamaged();
    }
    // The next save writes only what could be read.
    if (damaged)
        m_persistence.keepCopyAside(CACHED_TERMSETS, QStringLiteral("holds a damaged set"));
    qCInfo(lcTermsets) << "loaded" << m_cachedTermSets->length() << "saved term sets";
}

void TermsetDataManager::storeMap() { m_persistence.setProperty(CACHED_TERMSETS, m_cachedTermSets); }

void TermsetDataManager::cacheTermSet(const TermSetPtr &set)
{
    // The first set saved under an id stays; a second one with the same id is ignored.
    if (!set || m_cachedTermSets->ContainsKey(set->quizletID()))
        return;
    m_cachedTermSets->putEntry(set->quizletID(), set);
    storeMap();
}

void TermsetDataManager::removeFromCache(const QuizletTermSet &set)
{
    // Removal goes by id, so the argument need not be the saved object itself.
    m_cachedTermSets->remove(set.quizletID());
    storeMap();
}

void TermsetDataManager::saveCache()
{
    if (!m_persistence.save())
        qCWarning(lcTermsets) << "the term sets could not be saved";
}

// The result follows the order of the ids; an unknown id is skipped and a repeated one is listed
// twice. Sets not named keep their checked state. The returned list is also the one remembered as
// the last selection, so changes to it show there.
std::shared_ptr<TermsetDataManager::TermSetList>
TermsetDataManager::selectAndReturnTermsetsSet(const QList<qint32> &ids)
{
    auto selected = std::make_shared<TermSetList>();
    for (const qint32 id : ids) {
        if (const TermSetPtr set = m_cachedTermSets->getEntry(id)) {
            set->setChecked(true);
            selected->append(set);
        }
    }
    m_lastSelectedTermSetsList = selected;
    return selected;
}

TermsetDataManager::TermSetList TermsetDataManager::getVerifiedCachedTermSets() const
{
    // Sorts a list of its own by ascending id, leaving the map's order alone; the sets themselves
    // are shared, not copied.
    TermSetList sets = m_cachedTermSets->values();
    std::stable_sort(sets.begin(), sets.end(),
                     [](const TermSetPtr &a, const TermSetPtr &b) { return a->quizletID() < b->quizletID(); });
    return sets;
}
