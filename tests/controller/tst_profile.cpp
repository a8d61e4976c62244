/*
 * Checks how the player profile is saved, read back and rescued when what is stored is damaged,
 * against real SQLite files. Before each test a fresh temporary folder takes the database and the
 * ProfileDataManager singleton is reset, so the first use of the manager opens that database.
 * Tests plant or inspect raw bytes through LocalStore, below the record layer, and call restart()
 * to make the manager read everything again. Others work on SOPersistence or LocalStore directly,
 * with a small record that counts its writes. Expected warnings are announced before the call that
 * logs them, since QtTest fails a test whose announced message does not come.
 */
#include "controller/ProfileDataManager.h"
#include "model/HighScoreEntry.h"
#include "model/QuizletTermSet.h"
#include "platform/LocalStore.h"
#include "support/RecordBytes.h"
#include "support/TestSupport.h"

#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

namespace {

// The key the manager saves its profile under; damaged copies get keys derived from it by
// SOPersistence::corruptKey.
const QString profileKey = QStringLiteral("profile_default");

// What the device holds under a key of the profile store.
std::optional<QByteArray> onDevice(const QString &key)
{
    // The result is empty when the key holds nothing, so tests can tell a missing record from a
    // damaged one.
    return LocalStore::open(ProfileDataManager::STORE_NAME)->value(key);
}

// Plants bytes as they are, with no record envelope, so a test can store something unreadable. A
// failing QVERIFY in a helper like this one returns from the helper only: the test is marked as
// failed, but its next lines still run.
void putOnDevice(const QString &key, const QByteArray &bytes)
{
    // The flush matters: a later restart() has to find these bytes in the database.
    auto store = LocalStore::open(ProfileDataManager::STORE_NAME);
    store->setValue(key, bytes);
    QVERIFY(store->flush());
}

// Truncating drops the tail of a longer file that was there before. The bytes are on disk once the
// QFile goes out of scope and closes.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// A file that cannot be opened reads as empty, so a comparison with expected content fails with a
// plain mismatch.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Copies the log of commits into the database and removes it, as the last
// connection to close does by default.
void foldLogIntoDatabase(const QString &path)
{
    {
        // The inner block destroys the QSqlDatabase handle before removeDatabase is called; Qt
        // warns that the connection is still in use if a handle is left.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fold"));
        db.setDatabaseName(path);
        QVERIFY(db.open());
        // SQLite opens files lazily. Reading a table makes this connection take up the log, so
        // that closing it as the last one folds the log in and deletes it.
        QVERIFY(QSqlQuery(db).exec(QStringLiteral("SELECT count(*) FROM records")));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fold"));
    // Were another connection to the database still open, the log would stay and this would fail,
    // so callers reset the manager first.
    QVERIFY(!QFileInfo::exists(path + QStringLiteral("-wal")));
}

// The bytes of an SQLite file made by these statements.
QByteArray databaseBytes(const QStringList &statements)
{
    // The folder is deleted on return, after readFile has copied the content into the result.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("fixture.sqlite"));
    {
        // Closed and dropped before the file is read, so that the bytes are those of a finished
        // database.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fixture"));
        db.setDatabaseName(path);
        db.open();
        for (const QString &statement : statements)
            QSqlQuery(db).exec(statement);
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fixture"));
    return readFile(path);
}

// The bytes of a store file as this program writes it, holding one profile.
QByteArray storeFileBytes()
{
    // The body of a single zero byte is enough, since the file's own header gets damaged before
    // use and the record is not read as a profile.
    return databaseBytes({QStringLiteral("CREATE TABLE records (store TEXT NOT NULL, key TEXT NOT NULL, "
                                         "body BLOB NOT NULL, PRIMARY KEY (store, key))"),
                          QStringLiteral("INSERT INTO records VALUES ('VekProfile', 'profile_default', x'00')")});
}

// A database of someone else's, with a table of the stores' name but of another layout.
QByteArray foreignDatabaseBytes()
{
    return databaseBytes({QStringLiteral("CREATE TABLE records (id INTEGER PRIMARY KEY, note TEXT)"),
                          QStringLiteral("INSERT INTO records (note) VALUES ('not ours')")});
}

// Stands in for quitting and starting the program: the old manager is dropped and a new one reads
// what the store holds. A test that needs values from before takes them first, as
// everyFieldSurvivesFlushAndRestart does with its bytes.
PlayerProfile &restart()
{
    ProfileDataManager::resetForTests();
    return ProfileDataManager::instance().currentProfile();
}

// Makes a folder read-only for as long as it lives, for root as well (which
// the permission bits do not stop) where the system lets it.
class ReadOnlyFolder
{
public:
    // Removing the write bit stops ordinary users; the immutable flag set by chattr stops root
    // too, on file systems that have it. The exit code is not looked at, because holds() tests the
    // outcome.
    explicit ReadOnlyFolder(QString path) : m_path(std::move(path))
    {
        QFile::setPermissions(m_path, QFile::ReadOwner | QFile::ExeOwner);
        QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), m_path});
    }
    // The flag is cleared first, as an immutable folder refuses a change of its permissions. Both
    // have to be undone, or the temporary folder around it could not be deleted.
    ~ReadOnlyFolder()
    {
        QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), m_path});
        QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // Finds out by trying to create a file, so the answer holds whichever of the two measures took
    // effect. Callers skip their test when it is false.
    bool holds() const
    {
        QFile probe(m_path + QStringLiteral("/probe"));
        return !probe.open(QIODevice::WriteOnly);
    }

private:
    QString m_path;
};

// A record with one number that counts how often it is serialised, which lets a test tell a save
// that wrote it from one that passed it over.
class CountingStorable : public Storable
{
public:
    QString recordAlias() const override { return QStringLiteral("CountingStorable"); }
    void writeExternal(RecordWriter &out) const override
    {
        ++writes;
        out.writeInt(value);
    }
    void readExternal(RecordReader &in) override { value = in.readInt(); }
    // An empty stamp means that changes are not tracked and each save writes the record. With a
    // stamp set, save skips the record until the stamp differs from the one last saved.
    std::optional<quint64> lastChange() const override { return stamp; }
    qint32 value = 0;
    std::optional<quint64> stamp;
    // Mutable because writeExternal is const and still has to count.
    mutable int writes = 0;
};

} // namespace

// QtTest runs init and cleanup around each test, and around each row of the tests that have a
// _data slot, so no stored state passes from one to the next.
class TestProfile : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TemporaryProfile> m_folder;

private Q_SLOTS:
    // Registered so that a CountingStorable read from a store comes back as an object of that
    // type.
    void initTestCase() { RecordRegistry::add<CountingStorable>(); }
    // The folder comes first: the manager made after the reset then opens its store there.
    void init()
    {
        m_folder = std::make_unique<TemporaryProfile>();
        ProfileDataManager::resetForTests();
    }
    // The reverse of init: the manager is dropped before the folder that holds its database is
    // deleted.
    void cleanup()
    {
        ProfileDataManager::resetForTests();
        m_folder.reset();
    }

    // Reading and changing the profile leaves the device untouched; only the explicit save creates
    // the record. The launch count goes from 0 to 1 in memory and is still 1 after the restart.
    void firstStartGivesDefaultsAndWritesNothing()
    {
        PlayerProfile &profile = ProfileDataManager::instance().currentProfile();
        profile.settings().setApplicationLaunchCount(profile.settings().applicationLaunchCount() + 1);
        QCOMPARE(&ProfileDataManager::instance().currentProfile(), &profile);
        QCOMPARE(profile.name(), QStringLiteral("default"));
        QCOMPARE(profile.coins(), 0);
        QCOMPARE(profile.settings().applicationLaunchCount(), 1);
        QCOMPARE(profile.scoreSets().length(), 0);
        QCOMPARE(profile.selectedTermSets().size(), 0);
        QVERIFY(!onDevice(profileKey));

        QVERIFY(ProfileDataManager::instance().save());
        QVERIFY(onDevice(profileKey));
        QCOMPARE(restart().settings().applicationLaunchCount(), 1);
    }

    // Pins the byte layout, since profiles already stored depend on it: name, coins, four nested
    // records in a fixed order, then the selected ids. A change in the order of writes fails here
    // even if reading was changed to match.
    void profileStoredFormIsExact()
    {
        PlayerProfile profile;
        profile.setCoins(77);
        profile.addSelectedTermset(42);
        profile.addSelectedTermset(7);
        // Asking for the entry of a selection creates it, so the timed table is written with
        // content.
        profile.timedHighScores().getHighscoreForTermsets(profile.selectedTermSets());

        RecordWriter expected;
        expected.writeUTF(QStringLiteral("default"));
        expected.writeInt(77);
        expected.writeRecord(profile.settings());
        expected.writeRecord(profile.scoreSets());
        expected.writeRecord(profile.timedHighScores());
        expected.writeRecord(profile.livesHighScores());
        // The count 2, then the ids 7 and 42 (0x2a) as four-byte numbers. They are in ascending
        // order although 42 was added first.
        const QByteArray fields = QByteArray::fromHex("00000002" "00000007" "0000002a");
        QCOMPARE(bodyOf(profile), expected.bytes() + fields);
        // The name starts with its length in two bytes, 7 for "default", and the coins follow as
        // four bytes, 77 being 0x4d.
        QVERIFY(bodyOf(profile).startsWith(QByteArray::fromHex("0007") + "default" + QByteArray::fromHex("0000004d")));
    }

    // Compares the whole serialised form before and after the restart, then single values through
    // the getters, because equal bytes alone would not show a field that is missing from both.
    void everyFieldSurvivesFlushAndRestart()
    {
        PlayerProfile &profile = ProfileDataManager::instance().currentProfile();
        profile.setCoins(1234);
        profile.settings().setGameplayMode(QStringLiteral("Timed_plus_Lives"));
        profile.settings().setDefaultWordRating(3);
        profile.addScore(101, std::make_shared<QuizletScoreSet>(101, QList<qint32>{0, 1, 2, 3}));
        profile.addScore(7, std::make_shared<QuizletScoreSet>(7, QList<qint32>{2, 2}));
        profile.addSelectedTermset(101);
        profile.addSelectedTermset(7);
        profile.timedHighScores().getHighscoreForTermsets(profile.selectedTermSets())->setTodaysBest(88);
        const QByteArray before = bodyOf(profile);
        QVERIFY(ProfileDataManager::instance().save());

        PlayerProfile &read = restart();
        QVERIFY(&read != &profile);
        QCOMPARE(bodyOf(read), before);
        QCOMPARE(read.getScore(101)->entryScores(), QList<qint32>({0, 1, 2, 3}));
        QCOMPARE(read.getScore(7)->id(), 7);
        // They were added as 101 and then 7; the stored form is sorted, so they come back in
        // ascending order.
        QCOMPARE(read.selectedTermSets().ids(), QList<qint32>({7, 101}));
        // The 88 went into the timed table, so this also shows that the mode Timed_plus_Lives
        // reads from that table.
        QCOMPARE(read.activeHighScoreTable().entries().first()->highScore(), 88);
        QCOMPARE(read.settings().gameplayMode(), QStringLiteral("Timed_plus_Lives"));
    }

    // Adding an id again keeps its first place, and removing one that is not there changes
    // nothing. In memory the ids stay in the order they were added, here 42 before 7; sorting
    // belongs to the stored form.
    void selectionEditsAreIdempotent()
    {
        PlayerProfile profile;
        profile.addSelectedTermset(42);
        profile.addSelectedTermset(7);
        profile.addSelectedTermset(42);
        QCOMPARE(profile.selectedTermSets().ids(), QList<qint32>({42, 7}));
        profile.removeSelectedTermset(99);
        QCOMPARE(profile.selectedTermSets().ids(), QList<qint32>({42, 7}));
        profile.removeSelectedTermset(42);
        QCOMPARE(profile.selectedTermSets().ids(), QList<qint32>({7}));
        profile.clearSelectedTermset();
        QCOMPARE(profile.selectedTermSets().size(), 0);
    }

    // A missing id throws and does not yield null, so callers must know that a score exists.
    // Adding under a known id replaces the old set, leaving one set and not two.
    void scoresByTermSetId()
    {
        PlayerProfile profile;
        try {
            profile.getScore(7);
            QFAIL("a missing score set was found");
        } catch (const std::logic_error &error) {
            QCOMPARE(QString::fromUtf8(error.what()), QStringLiteral("trying to get non-existent score for QTS id7"));
        }
        const auto old = std::make_shared<QuizletScoreSet>(7, QList<qint32>{0, 0});
        profile.addScore(7, old);
        const auto fresh = std::make_shared<QuizletScoreSet>(7, QList<qint32>{2, 2, 2});
        profile.addScore(7, fresh);
        // Compares the pointers: the profile keeps the very object it was given, not a copy.
        QCOMPARE(profile.getScore(7), fresh);
        QCOMPARE(profile.scoreSets().length(), 1);

        PlayerProfile lives;
        lives.settings().setGameplayMode(PlayerProfile::LIVES_GAMEPLAY_MODE);
        // Compares addresses, to show that the gameplay mode picks one of the profile's own
        // tables. The other profile, with its default mode, gets the timed one.
        QCOMPARE(&lives.activeHighScoreTable(), &lives.livesHighScores());
        QCOMPARE(&profile.activeHighScoreTable(), &profile.timedHighScores());
    }

    void unreadableProfileIsKeptAside_data()
    {
        QTest::addColumn<QByteArray>("stored");
        PlayerProfile profile;
        profile.setCoins(5);
        profile.addScore(3, std::make_shared<QuizletScoreSet>(3, QList<qint32>{1, 2}));
        profile.addSelectedTermset(3);
        const QByteArray good = RecordWriter::envelope(profile);
        // Steps of 7 give cuts at 1, 8, 15 and so on, which end the record inside many different
        // fields without a row for each byte.
        for (int cut = 1; cut < good.size(); cut += 7)
            QTest::addRow("cut at %d", cut) << good.left(cut);
        QTest::newRow("garbage") << QByteArray("not a record at all");
        // A complete record with something after it counts as unreadable too.
        QTest::newRow("trailing byte") << good + '\0';
        QByteArray huge = good;
        // With one selected id the record ends in a four-byte count and a four-byte id. This turns
        // the count of 1 into 2147483647 with a single id behind it, so a reader must not trust
        // the count when it reserves memory.
        huge.replace(huge.size() - 8, 4, QByteArray::fromHex("7fffffff"));
        QTest::newRow("huge selection count") << huge;
        // Well formed, but not a profile: the type has to be checked as well as the structure.
        QTest::newRow("another record type") << RecordWriter::envelope(Settings());
        // A term set's reader once asked for the profile while the profile
        // was being read, and start-up recursed until the stack overflowed.
        QTest::newRow("empty term set") << RecordWriter::envelope(QuizletTermSet());
        auto header = std::make_shared<QuizletSetData>();
        header->setId(3);
        QuizletTermSet set(header);
        set.addWord(QStringLiteral("go on"), QStringLiteral("continue"));
        QTest::newRow("term set") << RecordWriter::envelope(set);
    }
    // An unreadable record yields a default profile, and the save that follows must not lose the
    // old bytes: they move unchanged to the corrupt key while the new profile takes the normal
    // one.
    void unreadableProfileIsKeptAside()
    {
        QFETCH(QByteArray, stored);
        putOnDevice(profileKey, stored);
        PlayerProfile &profile = restart();
        QCOMPARE(profile.coins(), 0);
        QCOMPARE(profile.scoreSets().length(), 0);
        QVERIFY(ProfileDataManager::instance().save());
        QCOMPARE(onDevice(SOPersistence::corruptKey(profileKey)), stored);
        QCOMPARE(onDevice(profileKey), RecordWriter::envelope(profile));
    }

    void everyUnreadableRecordIsKeptAsideUnderAKeyOfItsOwn()
    {
        QStringList kept;
        // Two incidents more than the limit, so that the copies of incidents 1 and 2 are dropped.
        for (int incident = 1; incident <= SOPersistence::MAX_SET_ASIDE + 2; ++incident) {
            const QByteArray stored = "damaged " + QByteArray::number(incident);
            putOnDevice(profileKey, stored);
            restart();
            QVERIFY(ProfileDataManager::instance().save());
            kept = ProfileDataManager::instance().persistence().setAsideKeys(profileKey);
            QCOMPARE(onDevice(kept.last()), stored);
        }
        // The oldest copies go past the limit; every later one stays.
        QCOMPARE(kept.size(), SOPersistence::MAX_SET_ASIDE);
        // Index 0 holds incident 3, the oldest one kept, hence the offset of 3.
        for (int i = 0; i < kept.size(); ++i)
            QCOMPARE(onDevice(kept[i]), "damaged " + QByteArray::number(i + 3));
        // The number in a key goes on counting after older copies are dropped, so a key is not
        // given to a second incident.
        QCOMPARE(kept.first(), SOPersistence::corruptKey(profileKey, 3));
    }

    void aStoreInAFolderThatCannotBeWrittenIsShownReadOnly()
    {
        ProfileDataManager::instance().currentProfile().setCoins(42);
        QVERIFY(ProfileDataManager::instance().save());
        // Closes the manager's connection; the log can only be folded in by the last connection to
        // close.
        ProfileDataManager::resetForTests();
        // The stores keep their log of commits beside the database, and where
        // that file can be written the store can too: the database alone, as
        // a copy from elsewhere would be, is what cannot be written.
        foldLogIntoDatabase(m_folder->databasePath());
        const QString folder = QFileInfo(m_folder->databasePath()).absolutePath();
        ReadOnlyFolder readOnly(folder);
        if (!readOnly.holds())
            QSKIP("this system cannot make a folder read-only for this user");

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("store VekProfile at .* is read-only"));
        PlayerProfile &profile = ProfileDataManager::instance().currentProfile();
        QCOMPARE(profile.coins(), 42);
        profile.setCoins(43);
        // Which of the three steps fails first is left open; what counts is that a warning comes
        // and save returns false.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot (write|flush|commit)"));
        QVERIFY(!ProfileDataManager::instance().save());
    }

    void aStoreThatCannotOpenSaysWhy()
    {
        QTemporaryFile blocker;
        QVERIFY(blocker.open());
        // The path leads through a regular file as if it were a folder, so the database cannot be
        // created there even by root.
        LocalStore::setDatabasePath(blocker.fileName() + QStringLiteral("/stores.sqlite"));
        // The pattern asks for text after the colon: the warning must give a reason.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot open store VekProfile at .* : \\S+"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("store VekProfile is not available"));
        QVERIFY(!ProfileDataManager::instance().load());
    }

    void aFileThatIsNoStoreIsMovedAsideForAFreshOne_data()
    {
        QTest::addColumn<QByteArray>("damaged");
        QTest::newRow("garbage") << QByteArray(4096, 'x');
        QByteArray zeroedHeader = storeFileBytes();
        // The first 100 bytes of an SQLite file are its header; the pages after it keep their
        // content.
        zeroedHeader.replace(0, 100, QByteArray(100, '\0'));
        QTest::newRow("zeroed header") << zeroedHeader;
        QTest::newRow("table of another layout") << foreignDatabaseBytes();
    }
    // The damaged file is in place before the manager first opens the store. As the name ending in
    // .corrupt is taken, it must move to .corrupt.2, and a working store must take its old place
    // at once.
    void aFileThatIsNoStoreIsMovedAsideForAFreshOne()
    {
        QFETCH(QByteArray, damaged);
        const QString path = m_folder->databasePath();
        // A file set aside before is never overwritten: the next one takes a name of its own.
        writeFile(path + QStringLiteral(".corrupt"), "set aside before");
        writeFile(path, damaged);

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("store file .* is no store database .* kept as .*"
                                                              "stores\\.sqlite\\.corrupt\\.2"));
        ProfileDataManager::instance().currentProfile().setCoins(42);
        QVERIFY(ProfileDataManager::instance().save());
        QCOMPARE(readFile(path + QStringLiteral(".corrupt")), QByteArray("set aside before"));
        QCOMPARE(readFile(path + QStringLiteral(".corrupt.2")), damaged);
        QCOMPARE(restart().coins(), 42);
        // Checked again after the restart, which must leave the copy alone.
        QCOMPARE(readFile(path + QStringLiteral(".corrupt.2")), damaged);
    }

    // A set that holds only a summary makes the whole save fail, and the earlier record stays: the
    // restart finds 3 coins, not 4.
    void aSummarySetIsNeverWritten()
    {
        PlayerProfile &profile = ProfileDataManager::instance().currentProfile();
        profile.setCoins(3);
        QVERIFY(ProfileDataManager::instance().save());
        const auto summary = std::make_shared<QuizletScoreSet>(9);
        summary->setSummary(1, 1, 1, 1);
        profile.addScore(9, summary);
        profile.setCoins(4);
        QVERIFY(!ProfileDataManager::instance().save());
        QCOMPARE(restart().coins(), 3);
    }

    // Play goes on without a store. A failed load must leave the current profile object in place,
    // because callers hold references to it, and its 10 coins must survive.
    void aStoreThatCannotOpenKeepsTheProfileInMemory()
    {
        QTemporaryFile blocker;
        QVERIFY(blocker.open());
        LocalStore::setDatabasePath(blocker.fileName() + QStringLiteral("/stores.sqlite"));
        ProfileDataManager &manager = ProfileDataManager::instance();
        PlayerProfile &profile = manager.currentProfile();
        profile.setCoins(10);
        QVERIFY(!manager.load());
        QCOMPARE(&manager.currentProfile(), &profile);
        QCOMPARE(manager.currentProfile().coins(), 10);
        QVERIFY(!manager.save());
    }

    // Follows the write count: two saves with one stamp write once, and a new stamp brings the
    // second write. After reading back, the object starts without a stamp, as only the number is
    // stored.
    void aSaveWithoutChangeWritesNothing()
    {
        SOPersistence store(QStringLiteral("Other"));
        auto value = std::make_shared<CountingStorable>();
        value->stamp = Storable::nextChangeStamp();
        store.setProperty(QStringLiteral("a"), value);
        QVERIFY(store.save());
        QVERIFY(store.save());
        QCOMPARE(value->writes, 1);
        value->value = 8;
        // The stamp is how save learns of a change, so it is renewed together with the value.
        value->stamp = Storable::nextChangeStamp();
        QVERIFY(store.save());
        QCOMPARE(value->writes, 2);

        SOPersistence again(QStringLiteral("Other"));
        const auto read = again.getPropertyAs<CountingStorable>(QStringLiteral("a"));
        QCOMPARE(read->value, 8);
        QVERIFY(again.save());
        QCOMPARE(read->writes, 1); // it tracks no changes: always written
        read->stamp = Storable::nextChangeStamp();
        QVERIFY(again.save());
        QVERIFY(again.save());
        QCOMPARE(read->writes, 2);
    }

    // Releasing a key gives up the bytes in memory but not the record: the value is fetched from
    // the database again and the key stays listed.
    void releasedBytesAreReadBackFromTheDatabase()
    {
        putOnDevice(QStringLiteral("a"), "first");
        putOnDevice(QStringLiteral("b"), "second");
        auto store = LocalStore::open(ProfileDataManager::STORE_NAME);
        store->release(QStringLiteral("a"));
        QCOMPARE(store->value(QStringLiteral("a")), QByteArray("first"));
        QVERIFY(store->keys().contains(QStringLiteral("a")));
        // The database still holds "first" until the flush, so the removal has to win over reading
        // it back.
        store->remove(QStringLiteral("a"));
        QVERIFY(!store->value(QStringLiteral("a")));
        // A value set after a release must win over the stored "second".
        store->release(QStringLiteral("b"));
        store->setValue(QStringLiteral("b"), "third");
        QVERIFY(store->flush());
        QVERIFY(!onDevice(QStringLiteral("a")));
        QCOMPARE(onDevice(QStringLiteral("b")), QByteArray("third"));
    }

    // Constructing a persistence opens nothing; the first access does. It keeps the object itself,
    // so a change made after setProperty, here to 5, is what save writes.
    void persistenceHoldsLiveObjects()
    {
        SOPersistence store(QStringLiteral("Other"));
        QVERIFY(!store.isOpened());
        QVERIFY(!store.getProperty(QStringLiteral("a")));
        QVERIFY(store.isOpened());
        auto value = std::make_shared<CountingStorable>();
        store.setProperty(QStringLiteral("a"), value);
        value->value = 5;
        QCOMPARE(store.getPropertyAs<CountingStorable>(QStringLiteral("a")), value);
        // Asking for a different type gives null, not a wrongly cast object.
        QVERIFY(!store.getPropertyAs<PlayerProfile>(QStringLiteral("a")));
        QVERIFY(store.save());
        // Changed after the save, so a second persistence on the same store must still read 5.
        value->value = 6;
        {
            SOPersistence again(QStringLiteral("Other"));
            QCOMPARE(again.getPropertyAs<CountingStorable>(QStringLiteral("a"))->value, 5);
            QVERIFY(!again.getProperty(profileKey));
        }
        // Setting null removes the property, and the next save carries the removal to the store.
        store.setProperty(QStringLiteral("a"), nullptr);
        QVERIFY(!store.getProperty(QStringLiteral("a")));
        QVERIFY(store.save());
        SOPersistence after(QStringLiteral("Other"));
        QVERIFY(!after.getProperty(QStringLiteral("a")));
        after.setProperty(QStringLiteral("b"), std::make_shared<CountingStorable>());
        // Clearing also drops a property that was set but not yet saved.
        after.clear();
        QVERIFY(!after.getProperty(QStringLiteral("b")));
    }
};

// Nothing here draws or takes input, so an application object without a GUI is enough.
QTEST_GUILESS_MAIN(TestProfile)
#include "tst_profile.moc"
