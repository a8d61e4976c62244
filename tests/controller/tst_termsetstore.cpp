/*
 * Checks how term sets and their ratings survive being written and read back. Two stores take
 * part: TermsetDataManager keeps the sets, and the current PlayerProfile keeps the ratings, joined
 * by the set's id. saveSet() fills both in memory, saveBoth() writes them, and restart() forgets
 * and rereads them, so what is seen after restart() has been through storage. Tests of the stored
 * form go beneath the managers with storedBytes() and putStoredBytes() to compare, replace or
 * damage the raw record.
 */
#include "controller/ProfileDataManager.h"
#include "controller/TermsetDataManager.h"
#include "model/TermEntry.h"
#include "platform/LocalStore.h"
#include "support/TestSupport.h"

#include <QtTest>
#include <functional>

namespace {
// Fetched anew at each use, because restart() resets the manager and a reference kept from before
// would no longer be the current profile.
PlayerProfile &profile() { return ProfileDataManager::instance().currentProfile(); }

// A set saved the way the installing commands save one: fresh ratings in the
// profile, then the set into the store.
std::shared_ptr<QuizletTermSet> saveSet(qint32 id, int terms = 2)
{
    auto header = std::make_shared<QuizletSetData>();
    header->setId(id);
    header->setName(QStringLiteral("Set %1").arg(id));
    header->setTerm_count(terms);
    auto set = std::make_shared<QuizletTermSet>(header);
    for (int i = 0; i < terms; ++i)
        set->addWord(QStringLiteral("term %1 of %2").arg(i).arg(id), QStringLiteral("definition %1").arg(i));
    // Comes after the words have been added, so that the rating list has one entry for each of
    // them. The same list then goes to the profile, which is how set and profile come to share it.
    set->initializeScores();
    profile().addScore(id, set->quizletScores());
    // The store keeps the set it already has under an id, so calling this helper twice with one id
    // returns a second set that is not in the store.
    TermsetDataManager::getInstance().cacheTermSet(set);
    return set;
}

// Changes made since the last call are lost at restart(), because the managers hold them in memory
// until they are saved.
void saveBoth()
{
    ProfileDataManager::instance().save();
    TermsetDataManager::getInstance().saveCache();
}

// As at a new start of the app: both stores are read again from storage.
void restart()
{
    TermsetDataManager::resetForTests();
    ProfileDataManager::resetForTests();
    // The profile has to be back before the sets: loading a set looks up its ratings there, and a
    // set that finds none is given fresh ones with a warning.
    ProfileDataManager::instance().load();
    TermsetDataManager::getInstance().loadCachedTermSets();
}

// Gives nothing both when the store cannot be opened and when the key is absent. Callers that
// dereference the result do so after a save.
std::optional<QByteArray> storedBytes(const QString &key)
{
    const auto store = LocalStore::open(TermsetDataManager::STORE_NAME);
    return store ? store->value(key) : std::nullopt;
}

// Replaces the whole value and flushes it, so that a following restart() reads these bytes. A
// failed QVERIFY leaves this helper but not the calling test, which runs on already marked as
// failed.
void putStoredBytes(const QString &key, const QByteArray &bytes)
{
    const auto store = LocalStore::open(TermsetDataManager::STORE_NAME);
    QVERIFY(store);
    store->setValue(key, bytes);
    QVERIFY(store->flush());
}

// Keeps the order of the list, so comparing the result checks the order of the sets too.
QList<qint32> idsOf(const TermsetDataManager::TermSetList &sets)
{
    QList<qint32> ids;
    for (const auto &set : sets)
        ids.append(set->quizletID());
    return ids;
}
} // namespace

class TestTermsetStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        // The new profile comes first, so that restart() reads its empty storage and not that of
        // the previous test.
        m_profile = std::make_unique<TemporaryProfile>();
        restart();
    }
    void cleanup()
    {
        // The managers are dropped while the temporary profile still exists, and the profile goes
        // last.
        TermsetDataManager::resetForTests();
        ProfileDataManager::resetForTests();
        m_profile.reset();
    }

    void firstStartIsEmpty()
    {
        QCOMPARE(TermsetDataManager::getInstance().cachedTermsetCount(), 0);
        // Before any selection there is an empty list to refer to, not a missing one.
        QVERIFY(TermsetDataManager::getInstance().lastSelectedTermSetsList().isEmpty());
    }

    void savedSetsComeBackWithTheirRatings()
    {
        // Entries are numbered from 0, so this is the last of the three terms. The other two keep
        // the default rating of 2, which tells a restored rating from a fresh one below.
        saveSet(300, 3)->entries().getEntry(2)->setScore(3);
        saveSet(25);
        saveBoth();
        restart();

        TermsetDataManager &store = TermsetDataManager::getInstance();
        QCOMPARE(store.cachedTermsetCount(), 2);
        const auto set = store.cachedTermSets().getEntry(300);
        QVERIFY(set);
        QCOMPARE(set->name(), QStringLiteral("Set 300"));
        QCOMPARE(set->entries().length(), 3);
        QCOMPARE(set->entries().getEntry(1)->term(), QStringLiteral("term 1 of 300"));
        QCOMPARE(set->entries().getEntry(2)->score(), 3);
        QCOMPARE(set->entries().getEntry(0)->score(), 2);
        // The set reads and writes the profile's own rating list.
        QCOMPARE(set->quizletScores(), profile().getScore(300));
        QVERIFY(!set->checked());
    }

    void nothingReachesStorageBeforeSaveCache()
    {
        saveSet(5);
        ProfileDataManager::instance().save();
        // Saving the profile writes the ratings but not the sets; the key for the sets does not
        // exist until saveCache() has run.
        QVERIFY(!storedBytes(TermsetDataManager::CACHED_TERMSETS));
        TermsetDataManager::getInstance().saveCache();
        QVERIFY(storedBytes(TermsetDataManager::CACHED_TERMSETS));
    }

    // The second set has the same id but no words. The first one stays, as the same object with
    // its two entries, so caching cannot overwrite a saved set.
    void cachingAKnownIdKeepsTheSavedSet()
    {
        const auto first = saveSet(8, 2);
        auto header = std::make_shared<QuizletSetData>();
        header->setId(8);
        auto other = std::make_shared<QuizletTermSet>(header);
        TermsetDataManager::getInstance().cacheTermSet(other);
        QCOMPARE(TermsetDataManager::getInstance().cachedTermSets().getEntry(8), first);
        QCOMPARE(TermsetDataManager::getInstance().cachedTermSets().getEntry(8)->entries().length(), 2);
        QCOMPARE(TermsetDataManager::getInstance().cachedTermsetCount(), 1);
    }

    // Removing a set takes it out of the set store alone. Its ratings and its place in the
    // profile's selection stay under its id, so a set installed again with that id finds its
    // earlier ratings.
    void removedSetLeavesItsRatings()
    {
        const auto set = saveSet(11);
        saveSet(12);
        profile().addSelectedTermset(11);
        TermsetDataManager::getInstance().removeFromCache(*set);
        QCOMPARE(TermsetDataManager::getInstance().cachedTermsetCount(), 1);
        saveBoth();
        restart();
        QCOMPARE(idsOf(TermsetDataManager::getInstance().getVerifiedCachedTermSets()), (QList<qint32>{12}));
        QVERIFY(profile().scoreSets().ContainsKey(11));
        QVERIFY(profile().selectedTermSets().contains(11));
    }

    void selectionInTheGivenOrder()
    {
        saveSet(10);
        saveSet(20);
        saveSet(30);
        TermsetDataManager &store = TermsetDataManager::getInstance();
        // The result follows the order of the ids asked for, not the order of saving. No set has
        // the id 99, so it is passed over and three ids give two sets.
        const auto selected = *store.selectAndReturnTermsetsSet({30, 10, 99});
        QCOMPARE(idsOf(selected), (QList<qint32>{30, 10}));
        QVERIFY(selected.at(0)->checked());
        QVERIFY(selected.at(1)->checked());
        QVERIFY(!store.cachedTermSets().getEntry(20)->checked());
        QCOMPARE(idsOf(store.lastSelectedTermSetsList()), (QList<qint32>{30, 10}));
        // Earlier marks stay.
        store.selectAndReturnTermsetsSet({20});
        QVERIFY(store.cachedTermSets().getEntry(30)->checked());
    }

    // The three ids tell the possible orders apart: order of saving would give 300, 25, 1000, and
    // order as text would give 1000, 25, 300. The numeric order must hold both before and after a
    // restart.
    void verifiedListInNumericOrder()
    {
        saveSet(300);
        saveSet(25);
        saveSet(1000);
        QCOMPARE(idsOf(TermsetDataManager::getInstance().getVerifiedCachedTermSets()),
                 (QList<qint32>{25, 300, 1000}));
        saveBoth();
        restart();
        QCOMPARE(idsOf(TermsetDataManager::getInstance().getVerifiedCachedTermSets()),
                 (QList<qint32>{25, 300, 1000}));
    }

    void setWithoutRatingsStartsWithFreshOnes()
    {
        saveSet(1, 2)->entries().getEntry(0)->setScore(3);
        saveSet(2, 3);
        saveBoth();

        // The profile loses the ratings of set 2 (as after a profile that could not be read).
        profile().scoreSets().remove(2);
        // A default other than the earlier 2 makes the fresh ratings recognisable: set 2 must come
        // back with 1, 1, 1, while set 1 keeps its stored 3, 2.
        profile().settings().setDefaultWordRating(1);
        ProfileDataManager::instance().save();
        // Has to be announced before restart() causes it. Qt Test also fails the test if the
        // message never comes, so this checks the warning as well as hiding it.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("saved set 2 has no ratings in the profile"));
        restart();

        TermsetDataManager &store = TermsetDataManager::getInstance();
        QCOMPARE(idsOf(store.getVerifiedCachedTermSets()), (QList<qint32>{1, 2}));
        QCOMPARE(store.cachedTermSets().getEntry(1)->quizletScores()->entryScores(), (QList<qint32>{3, 2}));
        const auto fresh = store.cachedTermSets().getEntry(2)->quizletScores();
        QCOMPARE(fresh->entryScores(), (QList<qint32>{1, 1, 1}));
        // The fresh list is entered in the profile as the very object the set uses, so the next
        // save of the profile stores it.
        QCOMPARE(profile().getScore(2), fresh);

        saveBoth();
        restart();
        QCOMPARE(TermsetDataManager::getInstance().cachedTermSets().getEntry(1)->entries().getEntry(0)->score(), 3);
        QCOMPARE(profile().getScore(2)->entryScores(), (QList<qint32>{1, 1, 1}));
    }

    void unreadableStoreIsKeptAside_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // The length is passed because the bytes contain zeros; without it QByteArray would stop
        // at the first one.
        QTest::newRow("garbage") << QByteArray("\x00\x05hello world", 13);
        QTest::newRow("unknown record") << QByteArray("\x00\x03Zzz\x00\x00\x00\x00", 9);
        // The literal is split before the name because a hex escape takes in all hex digits that
        // follow, and the C would become part of the number. The count names far more sets than
        // the record has bytes for, and loading must give up on it without failing.
        QTest::newRow("huge set count") << QByteArray("\x00\x0e" "CachedTermSets" "\x00\x00\x00\x04" "\x7f\xff\xff\xff", 24);
    }

    // A record that cannot be read gives an empty store, and its bytes move to a separate key.
    // They must still be there after a new set has been saved under the normal key, and the new
    // record must be readable again.
    void unreadableStoreIsKeptAside()
    {
        QFETCH(QByteArray, bytes);
        putStoredBytes(TermsetDataManager::CACHED_TERMSETS, bytes);
        restart();
        QCOMPARE(TermsetDataManager::getInstance().cachedTermsetCount(), 0);

        saveSet(4);
        saveBoth();
        QCOMPARE(*storedBytes(SOPersistence::corruptKey(TermsetDataManager::CACHED_TERMSETS)), bytes);
        restart();
        QCOMPARE(idsOf(TermsetDataManager::getInstance().getVerifiedCachedTermSets()), (QList<qint32>{4}));
    }

    void damagedSetKeepsWhatCouldBeRead_data()
    {
        QTest::addColumn<int>("cutFromEnd");
        QTest::newRow("last entry cut short") << 3;
        QTest::newRow("one byte short") << 1;
    }

    void damagedSetKeepsWhatCouldBeRead()
    {
        QFETCH(int, cutFromEnd);
        // Both ratings differ from the default of 2, so the checks at the end can tell kept
        // ratings from fresh ones.
        saveSet(1)->entries().getEntry(1)->setScore(3);
        saveSet(2, 3)->entries().getEntry(0)->setScore(0);
        saveBoth();
        QByteArray bytes = *storedBytes(TermsetDataManager::CACHED_TERMSETS);
        // Shorten the last entry's body and every length around it alike, so
        // only the set record itself is damaged: the last set's entry loses
        // bytes at its end; the store, set and entry envelopes still agree.
        const QByteArray entryAlias = QByteArray("\x00\x09TermEntry", 11);
        // A record starts with a two-byte name length and the name, followed by four bytes that
        // give the length of its body. This position is just behind the name, where that body
        // length stands. Searching from the end finds the last entry of the last set.
        const qsizetype entryAt = bytes.lastIndexOf(entryAlias) + entryAlias.size();
        const QByteArray setAlias = QByteArray("\x00\x0eQuizletTermSet", 16);
        const qsizetype setAt = bytes.lastIndexOf(setAlias) + setAlias.size();
        // The store's own record begins at the first byte, so its body length stands at 2 + 14 =
        // 16 and needs no search.
        const qsizetype mapAt = QByteArray("\x00\x0e" "CachedTermSets", 16).size();
        // The three records lie inside one another and end at the same byte, so each length
        // shrinks by the number of bytes chopped off below. With a cut of 3, a body of 50 bytes
        // would be declared as 47.
        for (const qsizetype at : {mapAt, setAt, entryAt})
            qToBigEndian(qFromBigEndian<qint32>(bytes.constData() + at) - cutFromEnd, bytes.data() + at);
        bytes.chop(cutFromEnd);
        putStoredBytes(TermsetDataManager::CACHED_TERMSETS, bytes);

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("record of set 2 is damaged"));
        restart();
        TermsetDataManager &store = TermsetDataManager::getInstance();
        QCOMPARE(idsOf(store.getVerifiedCachedTermSets()), (QList<qint32>{1, 2}));
        const auto untouched = store.cachedTermSets().getEntry(1);
        QCOMPARE(untouched->entries().length(), 2);
        QCOMPARE(untouched->entries().getEntry(1)->score(), 3);
        const auto damaged = store.cachedTermSets().getEntry(2);
        // Set 2 was saved with three terms. The shortened last one is dropped, and the two before
        // it are kept with their ratings.
        QCOMPARE(damaged->entries().length(), 2);
        QCOMPARE(damaged->entries().getEntry(0)->score(), 0);
        // The bytes as they were stay aside for good.
        saveBoth();
        QCOMPARE(*storedBytes(SOPersistence::corruptKey(TermsetDataManager::CACHED_TERMSETS)), bytes);
    }

    // The caller and the store share one list: taking 10 out of the returned list leaves 20 in the
    // last selection too. The comparison by address shows that it is the same object and not an
    // equal copy.
    void lastSelectionIsTheListTheCallerHolds()
    {
        saveSet(10);
        saveSet(20);
        TermsetDataManager &store = TermsetDataManager::getInstance();
        const auto selected = store.selectAndReturnTermsetsSet({10, 20});
        selected->removeFirst();
        QCOMPARE(&store.lastSelectedTermSetsList(), selected.get());
        QCOMPARE(idsOf(store.lastSelectedTermSetsList()), (QList<qint32>{20}));
        // A new selection is a new list; the old one is left as it was.
        const auto next = store.selectAndReturnTermsetsSet({10});
        QCOMPARE(idsOf(*selected), (QList<qint32>{20}));
        QCOMPARE(&store.lastSelectedTermSetsList(), next.get());
    }

    // A change made deep inside a set, in an entry or in its header, has to reach the stamp of the
    // whole store, as does the removal of a set.
    void everyStoredChangeMovesTheStoresStamp()
    {
        const auto set = saveSet(6, 3);
        saveSet(7);
        saveBoth();
        restart();
        TermsetDataManager &store = TermsetDataManager::getInstance();
        const auto stamp = [&store] { return *store.cachedTermSets().lastChange(); };
        // Taken from the store after restart(), because sets from before it belong to the manager
        // that was dropped.
        const auto read = store.cachedTermSets().getEntry(6);
        const auto changes = QList<std::function<void()>>{
            [&] { read->entries().getEntry(1)->setImage(QStringLiteral("file:///pictures/6/1.png")); },
            [&] { read->entries().getEntry(2)->setDefinition(QStringLiteral("another hint")); },
            [&] { read->addWord(QStringLiteral("new term"), QString()); },
            [&] { read->set()->setDescription(QStringLiteral("new description")); },
            [&] { store.removeFromCache(*store.cachedTermSets().getEntry(7)); },
        };
        for (const auto &change : changes) {
            // Read again before each change, so each one has to raise the stamp by itself and
            // cannot pass on the strength of the one before.
            const quint64 before = stamp();
            change();
            QVERIFY(stamp() > before);
        }
        // Ratings and ticks live in the profile, not in this store.
        const quint64 before = stamp();
        read->entries().getEntry(0)->setScore(1);
        read->setChecked(true);
        QCOMPARE(stamp(), before);
    }

    void aStoreWrittenByAnEarlierBuildLoadsAndIsWrittenBackUnchanged()
    {
        QFile fixture(sourceDir() + QStringLiteral("/tests/fixtures/stores/cached_termsets.bin"));
        QVERIFY(fixture.open(QIODevice::ReadOnly));
        const QByteArray earlier = fixture.readAll();
        putStoredBytes(TermsetDataManager::CACHED_TERMSETS, earlier);
        // The stored sets come without a profile that knows them, so both are expected to be given
        // fresh ratings with a warning.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("saved set 42 has no ratings"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("saved set 7 has no ratings"));
        restart();

        TermsetDataManager &store = TermsetDataManager::getInstance();
        QCOMPARE(idsOf(store.getVerifiedCachedTermSets()), (QList<qint32>{7, 42}));
        const auto set = store.cachedTermSets().getEntry(42);
        // Written back before any entry was used.
        QCOMPARE(set->termCount(), 4);
        // Marks the set as changed without altering its content, so the bytes written must equal
        // the ones that were read.
        set->noteChange();
        store.saveCache();
        QCOMPARE(*storedBytes(TermsetDataManager::CACHED_TERMSETS), earlier);

        QCOMPARE(set->name(), QStringLiteral("Set 42"));
        QCOMPARE(set->lang_definitions(), QStringLiteral("ja"));
        QCOMPARE(set->entries().length(), 4);
        QCOMPARE(set->entries().getEntry(0)->image(), TermEntry::NO_IMAGE);
        QCOMPARE(set->entries().getEntry(1)->image(), QStringLiteral("https://pictures.example/42/1.png"));
        const auto cafe = set->entries().getEntry(3);
        QCOMPARE(cafe->term(), QString::fromUtf8("Café (au) lait, s'il vous plaît!"));
        QCOMPARE(cafe->definition(), QString::fromUtf8("コーヒー ____ milk"));
        // The sentence is split into lower-case words without brackets, comma or exclamation mark,
        // while the apostrophe inside a word stays: "(au)" becomes "au" and "s'il" is kept whole.
        QCOMPARE(cafe->gridTermSentence(), (QStringList{QString::fromUtf8("café"), "au", "lait", "s'il", "vous",
                                                        QString::fromUtf8("plaît")}));
        QCOMPARE(store.cachedTermSets().getEntry(7)->entries().getEntry(1)->term(), QStringLiteral("term 1 of 7"));

        // Written again, the store holds the very same bytes.
        set->noteChange();
        store.saveCache();
        QCOMPARE(*storedBytes(TermsetDataManager::CACHED_TERMSETS), earlier);

        // One more set: the stored sets keep their bytes, the new pair follows them.
        const auto added = saveSet(99);
        store.saveCache();
        const QString alias = store.cachedTermSets().recordAlias();
        // Skips the two-byte name length, the name and the four-byte body length; with a name of
        // 14 bytes that is 2 + 14 + 4 = 20.
        const qsizetype bodyStart = 2 + alias.toUtf8().size() + 4;
        RecordWriter body;
        // The body opens with the number of sets, now the two stored ones and the added one. The
        // old count takes four bytes, which is why the copy below starts four bytes later.
        body.writeInt(3);
        body.writeBytes(earlier.mid(bodyStart + 4));
        // The key of a pair is the id written as text, followed by the record of the set.
        body.writeUTF(QStringLiteral("99"));
        body.writeRecord(*added);
        RecordWriter expected;
        expected.writeUTF(alias);
        // The length stands in front of the body, so the body has to be finished in a writer of
        // its own before this one can go on.
        expected.writeInt(qint32(body.size()));
        expected.writeBytes(body.bytes());
        QCOMPARE(*storedBytes(TermsetDataManager::CACHED_TERMSETS), expected.bytes());
        restart();
        QCOMPARE(idsOf(TermsetDataManager::getInstance().getVerifiedCachedTermSets()), (QList<qint32>{7, 42, 99}));
    }

    void pictureAddressChangesReachStorageWithTheNextFlush()
    {
        const auto set = saveSet(6);
        saveBoth();
        set->entries().getEntry(0)->setImage(QStringLiteral("file:///pictures/6/abc.png"));
        // The set had already been saved once, so this save must notice the later change to one of
        // its entries. The profile needs no second save, because the address belongs to the set
        // store.
        TermsetDataManager::getInstance().saveCache();
        restart();
        QCOMPARE(TermsetDataManager::getInstance().cachedTermSets().getEntry(6)->entries().getEntry(0)->image(),
                 QStringLiteral("file:///pictures/6/abc.png"));
    }

private:
    std::unique_ptr<TemporaryProfile> m_profile;
};

// The store tests open no window, so an application object without the GUI is enough.
QTEST_GUILESS_MAIN(TestTermsetStore)
#include "tst_termsetstore.moc"
