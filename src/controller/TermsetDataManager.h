#pragma once

#include "model/HashMap.h"
#include "model/QuizletTermSet.h"
#include "services/SOPersistence.h"

#include <QList>
#include <QString>
#include <memory>

// The process-wide store of the saved term sets: a map from set id to set,
// mirrored into the local store "Termsets", and the player's last selection.
// The store is read once at start-up, after the profile, since every set
// takes its ratings from the profile as it is read.
class TermsetDataManager
{
public:
    using TermSetPtr = std::shared_ptr<QuizletTermSet>;
    using TermSetList = QList<TermSetPtr>;

    // The stored form of the map: the pairs of set id and set record.
    class CachedTermSets : public HashMap<QuizletTermSet>
    {
    public:
        QString recordAlias() const override { return QStringLiteral("CachedTermSets"); }
        // A map holding a damaged set record cannot be read as a whole, so
        // the store keeps its bytes aside rather than overwrite them.
        void readExternal(RecordReader &in) override;
    };

    static inline const QString STORE_NAME = QStringLiteral("Termsets");
    static inline const QString CACHED_TERMSETS = QStringLiteral("CACHED_TERMSETS");

    static TermsetDataManager &getInstance();
    // Drops the singleton, so the next getInstance() starts over from the store.
    static void resetForTests();

    explicit TermsetDataManager(const QString &storeName = STORE_NAME);

    // The stored map, or an empty one when there is none or it cannot be
    // read. When a stored set has no ratings in the profile, no saved set is
    // shown and the store is left untouched for the rest of the run.
    void loadCachedTermSets();
    CachedTermSets &cachedTermSets() { return *m_cachedTermSets; }
    int cachedTermsetCount() const { return m_cachedTermSets->length(); }

    // Adds the set unless one with its id is saved already; puts the map into
    // the store without flushing.
    void cacheTermSet(const TermSetPtr &set);
    // Deletes the set's id from the map; its ratings stay in the profile.
    void removeFromCache(const QuizletTermSet &set);
    // Flushes the store; a failure is logged only.
    void saveCache();
    // False after a load found ratings missing: nothing reaches storage then.
    bool isStoreWritable() const { return !m_storeLocked; }

    // The saved sets of the ids, in the ids' order, each marked checked; ids
    // without a saved set are skipped. The list becomes the last selection.
    TermSetList selectAndReturnTermsetsSet(const QList<qint32> &ids);
    // Empty until the first selection.
    const TermSetList &lastSelectedTermSetsList() const { return m_lastSelectedTermSetsList; }
    // Every saved set, by ascending set id.
    TermSetList getVerifiedCachedTermSets() const;

private:
    void storeMap();

    SOPersistence m_persistence;
    std::shared_ptr<CachedTermSets> m_cachedTermSets;
    TermSetList m_lastSelectedTermSetsList;
    bool m_storeLocked = false;
};
