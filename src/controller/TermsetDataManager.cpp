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
    connect(this, &HashMapBase::lengthChanged, this, [this] { m_lastChange = Storable::nextChangeStamp(); });
}

std::optional<quint64> TermsetDataManager::CachedTermSets::lastChange() const
{
    quint64 latest = m_lastChange;
    for (const auto &set : values())
        latest = std::max(latest, set->lastChangeStamp());
    return latest;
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
    if (!m_cachedTermSets) {
        m_cachedTermSets = std::make_shared<CachedTermSets>();
        return;
    }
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
    if (!set || m_cachedTermSets->ContainsKey(set->quizletID()))
        return;
    m_cachedTermSets->putEntry(set->quizletID(), set);
    storeMap();
}

void TermsetDataManager::removeFromCache(const QuizletTermSet &set)
{
    m_cachedTermSets->remove(set.quizletID());
    storeMap();
}

void TermsetDataManager::saveCache()
{
    if (!m_persistence.save())
        qCWarning(lcTermsets) << "the term sets could not be saved";
}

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
    TermSetList sets = m_cachedTermSets->values();
    std::stable_sort(sets.begin(), sets.end(),
                     [](const TermSetPtr &a, const TermSetPtr &b) { return a->quizletID() < b->quizletID(); });
    return sets;
}
