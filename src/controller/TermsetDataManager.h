#pragma once

#include "model/HashMap.h"
#include "model/QuizletTermSet.h"
#include "services/SOPersistence.h"

#include <QHash>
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
        CachedTermSets();
        QString recordAlias() const override { return QStringLiteral("CachedTermSets"); }
        // The latest change of the map itself or of any of its sets.
        std::optional<quint64> lastChange() const override;
        // The stored form of a map of records; each set that has not changed
        // since it was read or written keeps its bytes, so a save encodes
        // only the sets that changed.
        void writeExternal(RecordWriter &out) const override;
        void readExternal(RecordReader &in) override;

    private:
        // A set's record as it was last read or written, and the set's stamp then.
        struct Encoded
        {
            quint64 stamp;
            SharedBytes bytes;
        };

        quint64 m_lastChange = Storable::nextChangeStamp();
        mutable QHash<const QuizletTermSet *, Encoded> m_encoded;
    };

    static inline const QString STORE_NAME = QStringLiteral("Termsets");
    static inline const QString CACHED_TERMSETS = QStringLiteral("CACHED_TERMSETS");

    static TermsetDataManager &getInstance();
    // Drops the singleton, so the next getInstance() starts over from the store.
    static void resetForTests();

    explicit TermsetDataManager(const QString &storeName = STORE_NAME);

    // The stored map, or an empty one when there is none or it cannot be
    // read. Each set takes its ratings from the profile (fresh ones where the
    // profile has none). A damaged set keeps what could be read, the others
    // load untouched, and a copy of the stored bytes is kept aside.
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

    // A new list of the saved sets of the ids, in the ids' order, each marked
    // checked; ids without a saved set are skipped. That very list becomes
    // the last selection: the home screen changes it in place.
    std::shared_ptr<TermSetList> selectAndReturnTermsetsSet(const QList<qint32> &ids);
    // The list of the last selection; empty until the first one.
    TermSetList &lastSelectedTermSetsList() const { return *m_lastSelectedTermSetsList; }
    // Every saved set, by ascending set id.
    TermSetList getVerifiedCachedTermSets() const;

private:
    void storeMap();

    SOPersistence m_persistence;
    std::shared_ptr<CachedTermSets> m_cachedTermSets;
    std::shared_ptr<TermSetList> m_lastSelectedTermSetsList = std::make_shared<TermSetList>();
};
