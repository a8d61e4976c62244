/*
 * Loads pictures through QueuedImageCache from a local HTTP server and from the app's own storage
 * folder, and checks what it reports, keeps, queues and refuses. init() builds a fresh profile, an
 * empty storage folder and a listening server before each test and each data row, so request
 * counts start at zero. A test makes its own cache, attaches signal spies, calls loadImage() and
 * then lets the event loop run until a spy has counted the expected signal. The server's request
 * count shows whether an answer came from the network or from what was kept.
 */
#include "platform/QueuedImageCache.h"
#include "support/TestHttpServer.h"
#include "support/TestSupport.h"

#include <QBuffer>
#include <QDir>
#include <QSignalSpy>
#include <QtTest>

namespace {
// A large picture that is small on the wire: one bit a pixel, all alike.
QByteArray hugePng(const QSize &size)
{
    // At one bit a pixel, 8000 × 8000 takes 8 MB here instead of 256 MB at four bytes. The
    // constructor leaves the pixels unset, so the fill is what makes them alike and lets them
    // compress to very little.
    QImage image(size, QImage::Format_Mono);
    image.fill(0);
    QByteArray bytes;
    // The buffer writes straight into bytes, which is declared first so that it outlives the
    // buffer.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Called without a size, pngOf() gives 6 × 4 pixels, and the size checks below count on that.
TestHttpServer::Response picture(const QColor &colour)
{
    return TestHttpServer::Response::bytes(pngOf(colour), "image/png");
}
} // namespace

class TestImageCache : public QObject
{
    Q_OBJECT

private:
    // Declared before the server so that it is also destroyed after it, the order cleanup()
    // follows.
    std::unique_ptr<TemporaryProfile> m_profile;
    std::unique_ptr<TestHttpServer> m_server;

    // The returned text serves as the request, as the key for getCacheEntry() and isPending(), and
    // as the first argument expected in both signals. It needs m_server, so it works only between
    // init() and cleanup().
    QString address(const QString &path) const { return m_server->url(path).toString(); }

    // Caching and queueing both start switched on, and a test that wants one off uses its setter.
    // The default limits are high enough not to interfere where a test is about something else.
    static std::unique_ptr<QueuedImageCache> makeCache(int maxActive = 20, int maxEntries = 1000)
    {
        auto cache = std::make_unique<QueuedImageCache>(true, true, maxActive, maxEntries);
        // Short enough for the stalls to end soon, long enough for a picture
        // served here on a busy machine.
        cache->setTransferTimeout(1000);
        return cache;
    }

    // Runs both before and after a test, because a failed check returns from the test at once and
    // leaves its files behind.
    static void wipeAppStorage() { QDir(QueuedImageCache::appStorageDirectory()).removeRecursively(); }

private slots:
    void init()
    {
        // The profile comes first so that the storage folder is looked up under the same
        // conditions here, in the test and in cleanup().
        m_profile = std::make_unique<TemporaryProfile>();
        wipeAppStorage();
        m_server = std::make_unique<TestHttpServer>();
        // A failed check in init() makes Qt Test skip the test itself, so no test runs against a
        // server that is not listening.
        QVERIFY(m_server->listen());
        m_server->route(QStringLiteral("/red.png"), [](const auto &) { return picture(Qt::red); });
        m_server->route(QStringLiteral("/blue.png"), [](const auto &) { return picture(Qt::blue); });
        m_server->route(QStringLiteral("/green.png"), [](const auto &) { return picture(Qt::green); });
    }

    void cleanup()
    {
        // The caches are locals of the tests and are already gone here, so no download is left to
        // notice the server closing.
        m_server.reset();
        wipeAppStorage();
        m_profile.reset();
    }

    // Follows one address from request to kept picture, then asks for it again to show that the
    // second answer comes from memory.
    void loadsDecodesAndKeepsAPicture()
    {
        auto cache = makeCache();
        QSignalSpy loaded(cache.get(), &QueuedImageCache::imageLoaded);
        QSignalSpy failed(cache.get(), &QueuedImageCache::imageFailed);
        const QString red = address(QStringLiteral("/red.png"));

        cache->loadImage(red);
        QVERIFY(cache->isPending(red));
        // No event loop has run since loadImage(), so a zero here proves that the result is not
        // reported from inside the call.
        QCOMPARE(loaded.count(), 0);
        QTRY_COMPARE(loaded.count(), 1);
        QCOMPARE(failed.count(), 0);
        QCOMPARE(loaded.at(0).at(0).toString(), red);
        const QImage image = loaded.at(0).at(1).value<QImage>();
        QCOMPARE(image.size(), QSize(6, 4));
        QCOMPARE(image.pixelColor(2, 2), QColor(Qt::red));
        QCOMPARE(cache->getCacheEntry(red).pixelColor(0, 0), QColor(Qt::red));
        QVERIFY(!cache->isPending(red));

        // A kept picture is reported again on a later turn, without a download.
        cache->loadImage(red);
        // Still one, for the same reason: a kept picture reported directly from loadImage() would
        // already have made it two.
        QCOMPARE(loaded.count(), 1);
        QTRY_COMPARE(loaded.count(), 2);
        QCOMPARE(loaded.at(1).at(1).value<QImage>().pixelColor(0, 0), QColor(Qt::red));
        QCOMPARE(m_server->requestCount(QStringLiteral("/red.png")), 1);
    }

    // The reason column holds only a fragment of the failure text. The last three rows share
    // theirs because in each the transfer itself breaks off, while the earlier ones get a complete
    // reply that is refused.
    void failuresAreReportedAndNotKept_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("reasonPart");

        QTest::newRow("not found") << QStringLiteral("/missing.png") << QStringLiteral("404");
        QTest::newRow("wrong content type") << QStringLiteral("/page.png") << QStringLiteral("text/html");
        QTest::newRow("broken image") << QStringLiteral("/broken.png") << QStringLiteral("picture");
        QTest::newRow("server error") << QStringLiteral("/error.png") << QStringLiteral("500");
        QTest::newRow("never answers") << QStringLiteral("/silent.png") << QStringLiteral("transfer failed");
        QTest::newRow("drops the connection") << QStringLiteral("/dropped.png") << QStringLiteral("transfer failed");
        QTest::newRow("trickles") << QStringLiteral("/trickle.png") << QStringLiteral("transfer failed");
    }

    // A good picture is requested next to the failing one, to show that a failure neither stops
    // nor delays others for good.
    void failuresAreReportedAndNotKept()
    {
        QFETCH(QString, path);
        QFETCH(QString, reasonPart);
        // This route and the one for the server error send a valid picture, so only the content
        // type or the status can be the cause of the refusal.
        m_server->route(QStringLiteral("/page.png"), [](const auto &) {
            return TestHttpServer::Response::bytes(pngOf(Qt::red), "text/html; charset=utf-8");
        });
        // Forty bytes cover the 8-byte PNG signature, the 25-byte header chunk and 7 bytes more.
        // The size can be read, but there are no pixels to decode.
        m_server->route(QStringLiteral("/broken.png"), [](const auto &) {
            return TestHttpServer::Response::bytes(pngOf(Qt::red).left(40), "image/png");
        });
        m_server->route(QStringLiteral("/error.png"), [](const auto &) {
            return TestHttpServer::Response::bytes(pngOf(Qt::red), "image/png", 500);
        });
        m_server->routeNeverAnswers(QStringLiteral("/silent.png"));
        m_server->routeDropsConnection(QStringLiteral("/dropped.png"));
        // A byte every 20 ms never stalls, but would take 20 s in all.
        m_server->routeStreams(QStringLiteral("/trickle.png"), TestHttpServer::Stream{1000, 1, 20, true, "image/png"});

        auto cache = makeCache();
        QSignalSpy loaded(cache.get(), &QueuedImageCache::imageLoaded);
        QSignalSpy failed(cache.get(), &QueuedImageCache::imageFailed);
        const QString target = address(path);
        const QString red = address(QStringLiteral("/red.png"));
        cache->loadImage(target);
        cache->loadImage(red);

        // The two results may come in either order, so each spy is waited for separately.
        QTRY_COMPARE(failed.count(), 1);
        QCOMPARE(failed.at(0).at(0).toString(), target);
        QVERIFY2(failed.at(0).at(1).toString().contains(reasonPart), qPrintable(failed.at(0).at(1).toString()));
        QTRY_COMPARE(loaded.count(), 1);
        QCOMPARE(loaded.at(0).at(0).toString(), red);
        QVERIFY(cache->getCacheEntry(target).isNull());
        QVERIFY(!cache->isPending(target));
        // A failed request must give its place back, or a few failures would use up the limit and
        // block the queue.
        QCOMPARE(cache->activeRequestCount(), 0);

        // Nothing of the failure is kept: asking again downloads again. (The
        // network layer itself resends once on a dropped connection.)
        const int requestsBefore = m_server->requestCount(path);
        cache->loadImage(target);
        QTRY_COMPARE(failed.count(), 2);
        QVERIFY(m_server->requestCount(path) > requestsBefore);
    }

    // The last two rows each miss one thing: the ftp address has a host but the wrong scheme, and
    // the final one has the right scheme but no host.
    void addressesThatCannotBeDownloadedFail_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("empty") << QString();
        QTest::newRow("no picture") << QStringLiteral("NA");
        QTest::newRow("local file") << QStringLiteral("file:///etc/hostname");
        QTest::newRow("other scheme") << QStringLiteral("ftp://127.0.0.1/red.png");
        QTest::newRow("no host") << QStringLiteral("http:///red.png");
    }

    // Even an address that can be refused at once is reported on a later turn, so callers see the
    // same order of events as for a download. The request count without a path covers the whole
    // server.
    void addressesThatCannotBeDownloadedFail()
    {
        QFETCH(QString, target);
        auto cache = makeCache();
        QSignalSpy failed(cache.get(), &QueuedImageCache::imageFailed);
        cache->loadImage(target);
        QCOMPARE(failed.count(), 0);
        QTRY_COMPARE(failed.count(), 1);
        QCOMPARE(failed.at(0).at(0).toString(), target);
        QCOMPARE(cache->activeRequestCount(), 0);
        QCOMPARE(m_server->requestCount(), 0);
    }

    void queueingLimitsTheRequestsAtOnce_data()
    {
        QTest::addColumn<int>("maxActive");
        QTest::addColumn<int>("count");
        QTest::newRow("two at a time") << 2 << 5;
        QTest::newRow("twenty at a time") << 20 << 25;
    }

    // None of the addresses is ever answered, so a place becomes free only when a request times
    // out, and the queue moves on in rounds of about a second.
    void queueingLimitsTheRequestsAtOnce()
    {
        QFETCH(int, maxActive);
        QFETCH(int, count);
        auto cache = makeCache(maxActive);
        QSignalSpy failed(cache.get(), &QueuedImageCache::imageFailed);
        // Requests received less failures reported gives those open at the moment. One that times
        // out unsent lowers the figure, so it can fall short of the true number.
        int mostAtOnce = 0;
        connect(m_server.get(), &TestHttpServer::requestReceived, this, [&] {
            mostAtOnce = std::max(mostAtOnce, m_server->requestCount() - int(failed.count()));
        });

        QStringList addresses;
        for (int i = 0; i < count; ++i) {
            const QString path = QStringLiteral("/slow%1.png").arg(i);
            m_server->routeNeverAnswers(path);
            addresses << address(path);
            cache->loadImage(addresses.last());
        }
        // The loop above ran without the event loop, so nothing can have finished yet. With a
        // limit of 2 and 5 addresses, 2 are active and 3 wait.
        QCOMPARE(cache->activeRequestCount(), maxActive);
        QCOMPARE(cache->queuedRequestCount(), count - maxActive);

        // Five addresses at two a time need three rounds of one second, which leaves the default
        // five seconds too tight on a busy machine.
        QTRY_COMPARE_WITH_TIMEOUT(failed.count(), count, 20000);
        // The network layer opens few connections to one host, and requests
        // waiting there may time out unsent.
        QVERIFY(m_server->requestCount() <= count);
        QVERIFY2(mostAtOnce <= maxActive, qPrintable(QString::number(mostAtOnce)));
        // Waiting addresses start in the order they were asked for.
        QStringList order;
        for (const QList<QVariant> &signal : failed)
            order << signal.at(0).toString();
        // The first maxActive requests run side by side and may fail in any order, so they are
        // left out. With a limit of 2, the comparison starts at the third address.
        QCOMPARE(order.mid(maxActive), addresses.mid(maxActive));
    }

    // Turning queueing off must also start what already waits: of three requests under a limit of
    // 2, the third starts inside the setter. The next one then goes past the limit as the fourth.
    void withoutQueueingEveryRequestStartsAtOnce()
    {
        auto cache = makeCache(2);
        for (int i = 0; i < 3; ++i)
            m_server->routeNeverAnswers(QStringLiteral("/slow%1.png").arg(i));
        cache->loadImage(address(QStringLiteral("/slow0.png")));
        cache->loadImage(address(QStringLiteral("/slow1.png")));
        cache->loadImage(address(QStringLiteral("/slow2.png")));
        QCOMPARE(cache->activeRequestCount(), 2);
        cache->setEnableQueueing(false);
        QCOMPARE(cache->activeRequestCount(), 3);
        cache->loadImage(address(QStringLiteral("/red.png")));
        QCOMPARE(cache->activeRequestCount(), 4);
        QCOMPARE(cache->queuedRequestCount(), 0);
    }

    void anAddressIsRequestedOnceWhileItLoads()
    {
        auto cache = makeCache();
        QSignalSpy loaded(cache.get(), &QueuedImageCache::imageLoaded);
        const QString red = address(QStringLiteral("/red.png"));
        cache->loadImage(red);
        cache->loadImage(red);
        cache->loadImage(red);
        QTRY_COMPARE(loaded.count(), 1);
        // Gives a second signal for the same address time to arrive, since the wait above stops at
        // the first.
        QTest::qWait(50);
        QCOMPARE(loaded.count(), 1);
        QCOMPARE(m_server->requestCount(QStringLiteral("/red.png")), 1);
    }

    void withoutCachingEveryRequestDownloads()
    {
        auto cache = makeCache();
        cache->setEnableCaching(false);
        QSignalSpy loaded(cache.get(), &QueuedImageCache::imageLoaded);
        const QString red = address(QStringLiteral("/red.png"));
        cache->loadImage(red);
        // The first download has to end before the second request, which would otherwise join the
        // one still loading and leave the count at one.
        QTRY_COMPARE(loaded.count(), 1);
        QVERIFY(cache->getCacheEntry(red).isNull());
        cache->loadImage(red);
        QTRY_COMPARE(loaded.count(), 2);
        QCOMPARE(m_server->requestCount(QStringLiteral("/red.png")), 2);
    }

    // Each picture is waited for before the next is requested, which fixes the order in which they
    // enter the cache of two.
    void aFullCacheDropsTheLeastRecentlyUsed()
    {
        auto cache = makeCache(20, 2);
        QSignalSpy loaded(cache.get(), &QueuedImageCache::imageLoaded);
        const QString red = address(QStringLiteral("/red.png"));
        const QString blue = address(QStringLiteral("/blue.png"));
        const QString green = address(QStringLiteral("/green.png"));
        cache->loadImage(red);
        QTRY_COMPARE(loaded.count(), 1);
        cache->loadImage(blue);
        QTRY_COMPARE(loaded.count(), 2);
        // This check is also a step: reading an entry counts as using it. Red becomes more recent
        // than blue, so green pushes out blue. Without this line red would be the one dropped.
        QVERIFY(!cache->getCacheEntry(red).isNull());

        cache->loadImage(green);
        QTRY_COMPARE(loaded.count(), 3);
        QCOMPARE(cache->cacheEntryCount(), 2);
        QVERIFY(!cache->getCacheEntry(red).isNull());
        QVERIFY(cache->getCacheEntry(blue).isNull());
        QVERIFY(!cache->getCacheEntry(green).isNull());
    }

    // A file address goes through the same call, signal and cache as a web address, but must not
    // reach the server.
    void readsTheAppsOwnPictureFiles()
    {
        const QDir root(QueuedImageCache::appStorageDirectory());
        // init() removed the storage folder, so this creates it along with the subfolder.
        QVERIFY(root.mkpath(QStringLiteral("7")));
        QVERIFY(QImage::fromData(pngOf(Qt::blue)).save(root.filePath(QStringLiteral("7/pic.png"))));

        auto cache = makeCache();
        QSignalSpy loaded(cache.get(), &QueuedImageCache::imageLoaded);
        const QString fileAddress = QueuedImageCache::appStorageAddress(QStringLiteral("7/pic.png"));
        QCOMPARE(fileAddress, QStringLiteral("app-storage:/7/pic.png"));
        cache->loadImage(fileAddress);
        QTRY_COMPARE(loaded.count(), 1);
        QCOMPARE(loaded.at(0).at(1).value<QImage>().pixelColor(1, 1), QColor(Qt::blue));
        QCOMPARE(cache->getCacheEntry(fileAddress).size(), QSize(6, 4));
        QCOMPARE(m_server->requestCount(), 0);
    }

    // The first three rows point at a picture that exists just outside the folder. In the second,
    // "7/.." cancels out and the next ".." leaves the folder. The last two stay inside but name no
    // picture file.
    void fileAddressesStayInsideTheAppsFolder_data()
    {
        QTest::addColumn<QString>("fileAddress");
        QTest::newRow("parent") << QStringLiteral("app-storage:/../outside.png");
        QTest::newRow("through a set folder") << QStringLiteral("app-storage:/7/../../outside.png");
        QTest::newRow("without slash") << QStringLiteral("app-storage:../outside.png");
        QTest::newRow("the folder itself") << QStringLiteral("app-storage:/");
        QTest::newRow("missing file") << QStringLiteral("app-storage:/7/none.png");
    }

    void fileAddressesStayInsideTheAppsFolder()
    {
        QFETCH(QString, fileAddress);
        QDir root(QueuedImageCache::appStorageDirectory());
        QVERIFY(root.mkpath(QStringLiteral("7")));
        const QString outside = QDir::cleanPath(root.filePath(QStringLiteral("../outside.png")));
        // The file must really exist. Otherwise an address that escaped the folder would fail as
        // missing, and the test would pass for the wrong reason.
        QVERIFY(QImage::fromData(pngOf(Qt::blue)).save(outside));

        auto cache = makeCache();
        QSignalSpy loaded(cache.get(), &QueuedImageCache::imageLoaded);
        QSignalSpy failed(cache.get(), &QueuedImageCache::imageFailed);
        cache->loadImage(fileAddress);
        QTRY_COMPARE(failed.count(), 1);
        QCOMPARE(loaded.count(), 0);
        // It lies beside the storage folder, so wipeAppStorage() does not remove it.
        QFile::remove(outside);
    }

    // The longer side is brought down to the smaller of maxSide and MAX_DECODED_SIDE, and the
    // other follows in proportion: 5600 × 2800 at 300 gives 300 × 150. A picture already within
    // the limit is not enlarged.
    void largePicturesAreDecodedSmall_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("maxSide");
        QTest::addColumn<QSize>("decoded");
        const int most = QueuedImageCache::MAX_DECODED_SIDE;
        QTest::newRow("5600 square") << QSize(5600, 5600) << most << QSize(most, most);
        QTest::newRow("wide, shape kept") << QSize(5600, 2800) << most << QSize(most, most / 2);
        QTest::newRow("shown small") << QSize(5600, 2800) << 300 << QSize(300, 150);
        QTest::newRow("already small") << QSize(200, 100) << 300 << QSize(200, 100);
        // The height of 40 is 100 × 2000 / 5000, so this row depends on MAX_DECODED_SIDE being
        // 2000 and has to change with it.
        QTest::newRow("never over the most") << QSize(5000, 100) << 9000 << QSize(most, 40);
    }

    void largePicturesAreDecodedSmall()
    {
        QFETCH(QSize, size);
        QFETCH(int, maxSide);
        QFETCH(QSize, decoded);
        const QByteArray png = hugePng(size);
        // The handler holds its own copy of the bytes because it stays with the server until
        // cleanup(), after this function's locals are gone.
        m_server->route(QStringLiteral("/large.png"),
                        [png](const auto &) { return TestHttpServer::Response::bytes(png, "image/png"); });
        auto cache = makeCache();
        cache->setMaxDecodedSide(maxSide);
        QSignalSpy loaded(cache.get(), &QueuedImageCache::imageLoaded);
        cache->loadImage(address(QStringLiteral("/large.png")));
        QTRY_COMPARE(loaded.count(), 1);
        QCOMPARE(loaded.at(0).at(1).value<QImage>().size(), decoded);
    }

    // The header gives the size: the picture is refused before it is decoded.
    void hugePicturesAreRefused()
    {
        // The test above still accepts 5600 × 5600, so the limit lies between that and this size.
        const QByteArray png = hugePng(QSize(8000, 8000));
        m_server->route(QStringLiteral("/huge.png"),
                        [png](const auto &) { return TestHttpServer::Response::bytes(png, "image/png"); });
        auto cache = makeCache();
        QSignalSpy failed(cache.get(), &QueuedImageCache::imageFailed);
        cache->loadImage(address(QStringLiteral("/huge.png")));
        QTRY_COMPARE(failed.count(), 1);
        QVERIFY2(failed.at(0).at(1).toString().contains(QStringLiteral("too large")),
                 qPrintable(failed.at(0).at(1).toString()));
    }

    // Streams 64 MB against a limit of 1 MB, and checks that the transfer is broken off rather
    // than read to the end and then refused.
    void oversizeRepliesAreRefused()
    {
        TestHttpServer::Stream huge;
        huge.bodyBytes = 64 * 1024 * 1024;
        huge.contentType = "image/png";
        m_server->routeStreams(QStringLiteral("/endless.png"), huge);
        auto cache = makeCache();
        cache->setMaxReplyBytes(1024 * 1024);
        QSignalSpy failed(cache.get(), &QueuedImageCache::imageFailed);
        cache->loadImage(address(QStringLiteral("/endless.png")));
        QTRY_COMPARE(failed.count(), 1);
        QTest::qWait(100);
        // A quarter, 16 MB, leaves room for what was already sent or buffered when the download
        // stopped.
        QVERIFY(m_server->streamedBytes() < huge.bodyBytes / 4);
    }

    void keptPicturesStayWithinTheByteBudget()
    {
        // 500 × 500 at 4 bytes a pixel: a megabyte each once decoded.
        for (int i = 0; i < 4; ++i) {
            const QByteArray png = pngOf(QColor(i * 60, 0, 0), QSize(500, 500));
            m_server->route(QStringLiteral("/mb%1.png").arg(i),
                            [png](const auto &) { return TestHttpServer::Response::bytes(png, "image/png"); });
        }
        auto cache = makeCache(20, 1000);
        // Each picture takes 1,000,000 bytes and the budget is 2,621,440, so two fit and a third
        // does not. The entry limit of 1000 plays no part.
        cache->setMaxCacheBytes(qint64(2.5 * 1024 * 1024));
        QSignalSpy loaded(cache.get(), &QueuedImageCache::imageLoaded);
        for (int i = 0; i < 4; ++i) {
            cache->loadImage(address(QStringLiteral("/mb%1.png").arg(i)));
            QTRY_COMPARE(loaded.count(), i + 1);
        }
        QCOMPARE(cache->cacheEntryCount(), 2);
        QVERIFY(cache->cacheBytes() <= cache->maxCacheBytes());
        QVERIFY(!cache->getCacheEntry(address(QStringLiteral("/mb3.png"))).isNull());
        // A smaller budget, as when the window shrinks, keeps the most recent that fit.
        cache->setMaxCacheBytes(qint64(1.5 * 1024 * 1024));
        QCOMPARE(cache->cacheEntryCount(), 1);
        QVERIFY(!cache->getCacheEntry(address(QStringLiteral("/mb3.png"))).isNull());
    }

    // Leaves three kinds of unfinished work behind: one request on the wire, one in the queue and
    // one failure still to be reported.
    void destroyingTheCacheWhileLoadingReportsNothing()
    {
        m_server->routeNeverAnswers(QStringLiteral("/slow.png"));
        auto cache = makeCache(1);
        QSignalSpy loaded(cache.get(), &QueuedImageCache::imageLoaded);
        QSignalSpy failed(cache.get(), &QueuedImageCache::imageFailed);
        cache->loadImage(address(QStringLiteral("/slow.png")));
        cache->loadImage(address(QStringLiteral("/red.png")));
        // Waits until the server has the request, so that the cache is destroyed in the middle of
        // a real transfer.
        QTRY_COMPARE(m_server->requestCount(), 1);
        // This failure is due on a later turn. The event loop must not run between here and the
        // reset, or it would be reported and counted.
        cache->loadImage(QStringLiteral("NA"));
        cache.reset();
        // Runs the event loop so that anything left over from the destroyed cache would show up in
        // the spies.
        QTest::qWait(400);
        QCOMPARE(loaded.count(), 0);
        QCOMPARE(failed.count(), 0);
    }
};

QTEST_MAIN(TestImageCache)
#include "tst_imagecache.moc"
