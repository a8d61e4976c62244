/*
 * Tests how CachedImagesManager keeps the pictures of a term set on disk and finds them again at
 * the next start. Pictures travel from a local TestHttpServer into a QueuedImageCache;
 * saveImagesAsCache() writes those that have arrived to a folder named after the set id, and
 * loadCachedImages() points the entries at the files. The cache loads in the background, so a test
 * has to wait for its signals before it saves. The storage folder is emptied around each test,
 * because the tests check exactly which files exist.
 */
#include "controller/CachedImagesManager.h"
#include "model/QuizletSetData.h"
#include "model/QuizletTermSet.h"
#include "model/TermEntry.h"
#include "platform/QueuedImageCache.h"
#include "support/TestHttpServer.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QImageReader>
#include <QSignalSpy>
#include <QtTest>

namespace {
// Numbers the terms from 1, so they stay distinct even when two of them share a picture.
std::unique_ptr<QuizletTermSet> makeSet(qint32 id, const QStringList &pictures)
{
    auto header = std::make_shared<QuizletSetData>();
    header->setId(id);
    header->setName(QStringLiteral("set %1").arg(id));
    auto set = std::make_unique<QuizletTermSet>(header);
    int n = 0;
    for (const QString &picture : pictures)
        set->addWord(QStringLiteral("term %1").arg(++n), QStringLiteral("definition"), picture);
    return set;
}

// The image text of an entry changes from the web address to a file address once a saved picture
// is found, and this list makes the switch visible.
QStringList imagesOf(const QuizletTermSet &set)
{
    QStringList images;
    for (const auto &entry : set.entries().values())
        images << entry->image();
    return images;
}
} // namespace

class TestPictureStore : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TemporaryProfile> m_profile;
    std::unique_ptr<TestHttpServer> m_server;
    std::unique_ptr<QueuedImageCache> m_cache;
    // Unlike the other members, this one is not renewed by init(), so the same manager serves all
    // tests.
    CachedImagesManager m_manager;

    QString address(const QString &path) const { return m_server->url(path).toString(); }
    // Worked out at each call, so it follows the storage directory in force at that moment.
    static QDir root() { return QDir(QueuedImageCache::appStorageDirectory()); }
    // Relies on the manager's own naming, which fileNamesAreTheDigestOfTheAddress() checks against
    // fixed values.
    static QString fileOf(qint32 setId, const QString &address)
    {
        return root().filePath(CachedImagesManager::relativePath(setId, address));
    }
    // Sorted by name, so the expected list has to be sorted as well. A folder that does not exist
    // gives an empty list.
    static QStringList filesIn(qint32 setId)
    {
        return QDir(root().filePath(QString::number(setId))).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    }

    // Asks the cache for every picture of the set and waits for all results.
    void loadAll(const QuizletTermSet &set)
    {
        // The spies are set up before the first request so that no result can slip past them.
        QSignalSpy loaded(m_cache.get(), &QueuedImageCache::imageLoaded);
        QSignalSpy failed(m_cache.get(), &QueuedImageCache::imageFailed);
        // A set, because an address that occurs twice in the entries is expected to give one
        // result.
        QSet<QString> asked;
        for (const QString &image : imagesOf(set)) {
            if (TermEntry::hasImage(image)) {
                m_cache->loadImage(image);
                asked.insert(image);
            }
        }
        // Counts failures as well as successes; otherwise a picture that cannot be loaded would
        // keep the test waiting until it fails.
        QTRY_COMPARE(int(loaded.count() + failed.count()), int(asked.size()));
    }

private slots:
    void init()
    {
        m_profile = std::make_unique<TemporaryProfile>();
        root().removeRecursively();
        m_server = std::make_unique<TestHttpServer>();
        QVERIFY(m_server->listen());
        m_server->route(QStringLiteral("/red.png"), [](const auto &) {
            return TestHttpServer::Response::bytes(pngOf(Qt::red), "image/png");
        });
        // PNG bytes under a JPEG name and type: the picture is still expected to load.
        m_server->route(QStringLiteral("/blue.jpg"), [](const auto &) {
            return TestHttpServer::Response::bytes(pngOf(Qt::blue), "image/jpeg");
        });
        // Begins like a GIF but holds no picture that can be decoded.
        m_server->route(QStringLiteral("/broken.png"), [](const auto &) {
            return TestHttpServer::Response::bytes("GIF89a-not-really", "image/gif");
        });
        // The bytes are a valid picture, but the declared type is not an image, and the tests
        // expect no file from it.
        m_server->route(QStringLiteral("/page.png"), [](const auto &) {
            return TestHttpServer::Response::bytes(pngOf(Qt::red), "text/html");
        });
        m_server->routeNeverAnswers(QStringLiteral("/silent.png"));
        m_cache = std::make_unique<QueuedImageCache>(true, true, 20, 1000);
        // The silent route ends as a failure after 300 ms, well within the five seconds that
        // QTRY_COMPARE waits by default.
        m_cache->setTransferTimeout(300);
    }

    void cleanup()
    {
        // The cache goes before the server it loads from. The profile goes last, because root() is
        // still needed to clear the folder.
        m_cache.reset();
        m_server.reset();
        root().removeRecursively();
        m_profile.reset();
    }

    void fileNamesAreTheDigestOfTheAddress_data()
    {
        QTest::addColumn<QString>("pictureAddress");
        QTest::addColumn<QString>("expected");
        // The expected path is the set id as folder, then the digest in hex and ".png". Fixed
        // values guard the naming: if it changed, files saved earlier would no longer be found.
        QTest::newRow("web address") << QStringLiteral("http://pictures.test/a.png")
                                     << QStringLiteral("42/174a59df6228e8e15c727800042b9fd5ddb534da.png");
        // One byte per character, its low 8 bits.
        QTest::newRow("latin letter") << QStringLiteral("\u00e9")
                                      << QStringLiteral("42/1599e9fa41ec68c80230491902786bee889f5bcb.png");
        // U+0101 is reduced to the single byte 0x01 before the digest is taken.
        QTest::newRow("beyond latin") << QStringLiteral("\u0101")
                                      << QStringLiteral("42/bf8b4530d8d246dd74ac53a13471bba17941dff7.png");
    }

    void fileNamesAreTheDigestOfTheAddress()
    {
        QFETCH(QString, pictureAddress);
        QFETCH(QString, expected);
        QCOMPARE(CachedImagesManager::relativePath(42, pictureAddress), expected);
    }

    void savesEveryLoadedPictureOnce()
    {
        const QString red = address(QStringLiteral("/red.png"));
        const QString blue = address(QStringLiteral("/blue.jpg"));
        // Nine entries, two of them without a picture and one a repeat, leave six addresses to ask
        // for. Red and blue load; the broken, missing, mistyped and silent ones fail.
        auto set = makeSet(101, {red, QStringLiteral("NA"), address(QStringLiteral("/broken.png")), QString(),
                                 address(QStringLiteral("/missing.png")), address(QStringLiteral("/page.png")),
                                 address(QStringLiteral("/silent.png")), blue, red});
        loadAll(*set);

        m_manager.saveImagesAsCache(*set, *m_cache);
        QStringList expected{QFileInfo(fileOf(101, red)).fileName(), QFileInfo(fileOf(101, blue)).fileName()};
        expected.sort();
        QCOMPARE(filesIn(101), expected);
        // The set's folder must be the sole entry, so nothing else may be left behind in the
        // storage root.
        QCOMPARE(root().entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{QStringLiteral("101")});
        QCOMPARE(QImage(fileOf(101, red)).pixelColor(2, 1), QColor(Qt::red));
        QCOMPARE(QImage(fileOf(101, blue)).pixelColor(2, 1), QColor(Qt::blue));
        // Pictures are stored as PNG even when their address ends in ".jpg".
        QCOMPARE(QImageReader(fileOf(101, blue)).format(), QByteArray("png"));

        // Files are never replaced: a second exit leaves them as they are.
        QFile file(fileOf(101, red));
        // Opening for writing empties the file, so the text "kept" takes the place of the picture.
        // If the second save wrote the file again, the text would be gone.
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("kept");
        file.close();
        m_manager.saveImagesAsCache(*set, *m_cache);
        QCOMPARE(filesIn(101), expected);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("kept"));
    }

    void aSetWithoutPicturesTouchesNoFile()
    {
        auto set = makeSet(5, {QStringLiteral("NA"), QString(), QStringLiteral("")});
        m_manager.saveImagesAsCache(*set, *m_cache);
        m_manager.loadCachedImages(*set, *m_cache);
        // Not even an empty folder may be made for a set without pictures.
        QVERIFY(!root().exists(QStringLiteral("5")));
        QCOMPARE(imagesOf(*set), (QStringList{QStringLiteral("NA"), QString(), QString()}));
    }

    void twoSetsWithOnePictureGetAFileEach()
    {
        const QString red = address(QStringLiteral("/red.png"));
        auto first = makeSet(1, {red});
        auto second = makeSet(2, {red});
        loadAll(*first);
        m_manager.saveImagesAsCache(*first, *m_cache);
        // The second set was never loaded itself. Its file comes from the picture already in the
        // cache, which is why the server sees a single request.
        m_manager.saveImagesAsCache(*second, *m_cache);
        QVERIFY(QFileInfo::exists(fileOf(1, red)));
        QVERIFY(QFileInfo::exists(fileOf(2, red)));
        QCOMPARE(m_server->requestCount(QStringLiteral("/red.png")), 1);
    }

    void aPictureStillLoadingIsSavedOnALaterExit()
    {
        const QString red = address(QStringLiteral("/red.png"));
        auto set = makeSet(9, {red});
        QSignalSpy loaded(m_cache.get(), &QueuedImageCache::imageLoaded);
        m_cache->loadImage(red);
        // Saving directly after the request finds no picture yet and must skip it quietly, so that
        // a later save can still write the file.
        m_manager.saveImagesAsCache(*set, *m_cache);
        QVERIFY(!QFileInfo::exists(fileOf(9, red)));
        QTRY_COMPARE(loaded.count(), 1);
        m_manager.saveImagesAsCache(*set, *m_cache);
        QVERIFY(QFileInfo::exists(fileOf(9, red)));
    }

    void savedPicturesComeBackFromTheirFiles()
    {
        const QString red = address(QStringLiteral("/red.png"));
        const QString blue = address(QStringLiteral("/blue.jpg"));
        const QString unsaved = address(QStringLiteral("/silent.png"));
        // The silent picture is never requested here, so it has no file and its entry must keep
        // the web address.
        auto set = makeSet(77, {red, blue, unsaved, QStringLiteral("NA")});
        m_cache->loadImage(red);
        m_cache->loadImage(blue);
        // Set up after the requests, so this relies on loadImage() not sending its signal before
        // it returns.
        QSignalSpy loaded(m_cache.get(), &QueuedImageCache::imageLoaded);
        QTRY_COMPARE(loaded.count(), 2);
        m_manager.saveImagesAsCache(*set, *m_cache);

        // The next start: a fresh cache, no server involved.
        m_cache = std::make_unique<QueuedImageCache>(true, true, 20, 1000);
        // With the earlier requests forgotten, a count of 0 at the end proves that the pictures
        // came from disk.
        m_server->clearRequests();
        QSignalSpy reloaded(m_cache.get(), &QueuedImageCache::imageLoaded);
        m_manager.loadCachedImages(*set, *m_cache);
        const QString redFile = QStringLiteral("app-storage:/") + CachedImagesManager::relativePath(77, red);
        const QString blueFile = QStringLiteral("app-storage:/") + CachedImagesManager::relativePath(77, blue);
        QCOMPARE(imagesOf(*set), (QStringList{redFile, blueFile, unsaved, QStringLiteral("NA")}));
        // The test requests nothing itself at this point: loadCachedImages() has to start both
        // loads, and the cache files them under the new addresses.
        QTRY_COMPARE(reloaded.count(), 2);
        QCOMPARE(m_cache->getCacheEntry(redFile).pixelColor(0, 0), QColor(Qt::red));
        QCOMPARE(m_cache->getCacheEntry(blueFile).pixelColor(0, 0), QColor(Qt::blue));
        QCOMPARE(m_server->requestCount(), 0);

        // Entries on their files stay there: nothing is written or switched again.
        m_manager.saveImagesAsCache(*set, *m_cache);
        m_manager.loadCachedImages(*set, *m_cache);
        QCOMPARE(filesIn(77).size(), 2);
        QCOMPARE(imagesOf(*set), (QStringList{redFile, blueFile, unsaved, QStringLiteral("NA")}));
    }

    void aFolderThatCannotBeWrittenSkipsThePicture()
    {
        const QString red = address(QStringLiteral("/red.png"));
        auto set = makeSet(3, {red});
        loadAll(*set);
        // A plain file where the set's folder should be.
        QVERIFY(root().mkpath(QStringLiteral(".")));
        QFile blocker(root().filePath(QStringLiteral("3")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();

        // Covers one message, so the direct call to writeImage() below needs its own.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("picture folder of set 3")));
        m_manager.saveImagesAsCache(*set, *m_cache);
        QVERIFY(QFileInfo(root().filePath(QStringLiteral("3"))).isFile());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("picture folder of set 3")));
        // The direct call shows that the failure is reported as false, while saveImagesAsCache()
        // above goes on after the warning.
        QCOMPARE(m_manager.writeImage(3, red, m_cache->getCacheEntry(red)), false);
    }
};

QTEST_MAIN(TestPictureStore)
#include "tst_picturestore.moc"
