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

void TermsetDataManager::CachedTermSets::readExternal(RecordReader &in)
{
    HashMap<QuizletTermSet>::readExternal(in);
    for (const auto &set : values()) {
        if (set->isDamaged())
            throw RecordError("saved set " + std::to_string(set->quizletID()) + " is damaged");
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
    std::shared_ptr<CachedTermSets> stored = m_persistence.getPropertyAs<CachedTermSets>(CACHED_TERMSETS);
    m_storeLocked = false;
    if (stored) {
        const auto &sets = stored->values();
        const auto missing = std::find_if(sets.cbegin(), sets.cend(), [](const auto &set) {
            return set->scoresMissing();
        });
        if (missing == sets.cend()) {
            m_cachedTermSets = std::move(stored);
            qCInfo(lcTermsets) << "loaded" << m_cachedTermSets->length() << "saved term sets";
            return;
        }
        // The stored sets are kept as they are for a later run whose profile
        // has their ratings; this run neither shows nor overwrites them.
        qCWarning(lcTermsets) << "saved set" << (*missing)->quizletID()
                              << "has no ratings in the profile: no saved set is shown and the store"
                              << "is left untouched in this run";
        m_storeLocked = true;
    }
    m_cachedTermSets = std::make_shared<CachedTermSets>();
}

void TermsetDataManager::storeMap()
{
    if (m_storeLocked)
        return;
    m_persistence.setProperty(CACHED_TERMSETS, m_cachedTermSets);
}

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
    if (m_storeLocked) {
        qCWarning(lcTermsets) << "the term-set store is left untouched in this run; nothing saved";
        return;
    }
    if (!m_persistence.save())
        qCWarning(lcTermsets) << "the term sets could not be saved";
}

TermsetDataManager::TermSetList TermsetDataManager::selectAndReturnTermsetsSet(const QList<qint32> &ids)
{
    TermSetList selected;
    for (const qint32 id : ids) {
        if (const TermSetPtr set = m_cachedTermSets->getEntry(id)) {
            set->setChecked(true);
            selected.append(set);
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
