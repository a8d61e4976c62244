/*
 * Loads pictures from the network or the app's data folder, decodes them at a bounded size and
 * reports each outcome by signal. loadImage() answers from the cache or marks the address pending;
 * downloads then pass through m_queue into m_active, while local files skip both. The two paths
 * meet in decode(), which ends in succeed() or fail(), and those two clear the pending mark before
 * they emit. Whatever frees a slot or loosens a limit must call startWaiting(), since nothing
 * polls the queue.
 */
#include "platform/QueuedImageCache.h"

#include <QBuffer>
#include <QDir>
#include <QImageReader>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

#include <algorithm>

Q_LOGGING_CATEGORY(lcImageCache, "tallow.platform.images")

QueuedImageCache::QueuedImageCache(bool enableCaching, bool enableQueueing, int maxActiveRequests,
                                   int maxCacheEntries, QObject *parent)
    : QObject(parent)
    , m_enableCaching(enableCaching)
    , m_enableQueueing(enableQueueing)
    , m_maxActiveRequests(std::max(1, maxActiveRequests))
    , m_maxCacheEntries(std::max(0, maxCacheEntries))
    , m_cache(DEFAULT_MAX_CACHE_BYTES)
{
}

QueuedImageCache::~QueuedImageCache() { abortAll(); }

void QueuedImageCache::setEnableCaching(bool enable)
{
    // Running downloads go on; succeed() reads this flag when they end, so their pictures are
    // reported but not kept.
    m_enableCaching = enable;
    if (!enable)
        m_cache.clear();
}

void QueuedImageCache::setEnableQueueing(bool enable)
{
    m_enableQueueing = enable;
    startWaiting();
}

void QueuedImageCache::setMaxActiveRequests(int count)
{
    m_maxActiveRequests = std::max(1, count);
    // A higher limit takes effect at once; a lower one aborts nothing and only holds back new
    // starts until enough downloads have ended.
    startWaiting();
}

void QueuedImageCache::setMaxCacheEntries(int count)
{
    m_maxCacheEntries = std::max(0, count);
    // The kept pictures were charged a share worked out from the old bound, so their costs no
    // longer fit the new one.
    m_cache.clear();
}

void QueuedImageCache::setMaxCacheBytes(qint64 bytes) { m_cache.setMaxCost(std::max<qint64>(0, bytes)); }

void QueuedImageCache::setMaxDecodedSide(int side) { m_maxDecodedSide = std::clamp(side, 1, MAX_DECODED_SIDE); }

qint64 QueuedImageCache::cacheBytes() const
{
    // Adds up the real picture sizes; the cache's own total would count the larger shares that
    // succeed() charges for small pictures.
    qint64 bytes = 0;
    for (const QString &address : m_cache.keys())
        bytes += m_cache.object(address)->sizeInBytes();
    return bytes;
}

void QueuedImageCache::loadImage(const QString &address)
{
    if (m_enableCaching) {
        if (const QImage *kept = m_cache.object(address)) {
            // The copy shares its pixels and keeps them alive should the cache drop the entry
            // before the timer fires.
            const QImage image = *kept;
            QTimer::singleShot(0, this, [this, address, image] { emit imageLoaded(address, image); });
            return;
        }
    }
    if (m_pending.contains(address))
        return;
    // Marked before any work starts, so requests made until the outcome is known share one signal.
    // Cache hits return earlier and are each answered on their own.
    m_pending.insert(address);

    if (address.startsWith(APP_STORAGE_SCHEME)) {
        // Local files take no download slot.
        QTimer::singleShot(0, this, [this, address] { readLocalFile(address); });
        return;
    }
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme();
    if (!url.isValid() || url.host().isEmpty()
        || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        // Deferred like a success, so the caller never gets a signal from within its own call.
        QTimer::singleShot(0, this, [this, address] { fail(address, QStringLiteral("not a picture address")); });
        return;
    }
    m_queue.enqueue(address);
    startWaiting();
}

QImage QueuedImageCache::getCacheEntry(const QString &address) const
{
    const QImage *kept = m_cache.object(address);
    return kept ? *kept : QImage();
}

QString QueuedImageCache::appStorageDirectory()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString QueuedImageCache::appStorageAddress(const QString &relativePath)
{
    return APP_STORAGE_SCHEME + QLatin1Char('/') + relativePath;
}

QString QueuedImageCache::appStorageFile(const QString &address)
{
    if (!address.startsWith(APP_STORAGE_SCHEME))
        return QString();
    const QString root = QDir::cleanPath(appStorageDirectory());
    if (root.isEmpty())
        return QString();
    // Not percent-decoded: the app's own addresses need no escapes, and an
    // encoded ".." then stays a plain name.
    const QString relative = address.mid(APP_STORAGE_SCHEME.size());
    // Cleaning resolves ".." before the check below. The slash in that check matters: with the
    // root /data/app, a bare prefix test would also accept /data/app2/x. The root folder itself is
    // refused too.
    const QString path = QDir::cleanPath(root + QLatin1Char('/') + relative);
    if (!path.startsWith(root + QLatin1Char('/')))
        return QString();
    return path;
}

QString QueuedImageCache::loggable(const QString &address)
{
    return QUrl(address)
        .adjusted(QUrl::RemoveQuery | QUrl::RemoveUserInfo | QUrl::RemoveFragment)
        .toString();
}

void QueuedImageCache::startWaiting()
{
    // With queueing off the limit is ignored and the queue drains whole. With it on, a limit of 2
    // and five addresses, two start and three wait for onReplyFinished().
    while (!m_queue.isEmpty() && (!m_enableQueueing || m_active.size() < m_maxActiveRequests))
        startDownload(m_queue.dequeue());
}

void QueuedImageCache::startDownload(const QString &address)
{
    QNetworkRequest request{QUrl(address)};
    request.setTransferTimeout(m_transferTimeoutMs);
    QNetworkReply *reply = m_network.get(request);
    // Nothing is read until the reply ends, so the buffer must hold more than the limit for the
    // readyRead check below to see it exceeded.
    reply->setReadBufferSize(2 * m_maxReplyBytes);
    m_active.insert(reply, address);
    connect(reply, &QNetworkReply::finished, this, [this, reply] { onReplyFinished(reply); });
    // Aborting ends the reply with an error, which reports the failure. The
    // network layer's timeout only catches a stalled transfer, not a trickle.
    QTimer::singleShot(m_transferTimeoutMs, reply, [reply] { reply->abort(); });
    // Refuses a reply early by its announced length. Without that header the value is 0 and
    // passes, which leaves the check to the bytes that arrive.
    connect(reply, &QNetworkReply::metaDataChanged, this, [this, reply] {
        if (reply->header(QNetworkRequest::ContentLengthHeader).toLongLong() > m_maxReplyBytes)
            reply->abort();
    });
    connect(reply, &QNetworkReply::readyRead, this, [this, reply] {
        if (reply->bytesAvailable() > m_maxReplyBytes)
            reply->abort();
    });
}

void QueuedImageCache::onReplyFinished(QNetworkReply *reply)
{
    // Taking the reply out of m_active is what frees the slot, so it has to come before
    // startWaiting(). The address stays pending until succeed() or fail().
    const QString address = m_active.take(reply);
    reply->deleteLater();
    // A free slot goes to the next waiting address before anyone hears of
    // this one, so a listener's own requests queue behind it.
    startWaiting();

    if (reply->error() != QNetworkReply::NoError) {
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QString reason = status >= 400 ? QStringLiteral("HTTP status %1").arg(status)
                                           : QStringLiteral("transfer failed (%1)").arg(int(reply->error()));
        fail(address, reason);
        return;
    }
    // A reply without a type is let through for the decoder to judge. Parameters are cut from the
    // reason: "text/html; charset=utf-8" is reported as "text/html".
    const QString contentType = reply->header(QNetworkRequest::ContentTypeHeader).toString();
    if (!contentType.isEmpty() && !contentType.startsWith(QLatin1String("image/"), Qt::CaseInsensitive)) {
        fail(address, QStringLiteral("not an image type: %1").arg(contentType.section(QLatin1Char(';'), 0, 0)));
        return;
    }
    QByteArray bytes = reply->readAll();
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    decode(address, reader);
}

void QueuedImageCache::readLocalFile(const QString &address)
{
    const QString path = appStorageFile(address);
    if (path.isEmpty()) {
        fail(address, QStringLiteral("outside the app's storage"));
        return;
    }
    QImageReader reader(path);
    decode(address, reader);
}

void QueuedImageCache::decode(const QString &address, QImageReader &reader)
{
    // The header alone tells the size: a huge picture is refused unread.
    const QSize size = reader.size();
    // Widened to 64 bits before multiplying, as 50000 × 50000 overflows an int. A format that does
    // not tell its size gives -1 × -1, which passes here and is left to read().
    if (qint64(size.width()) * size.height() > MAX_PICTURE_PIXELS) {
        fail(address, QStringLiteral("picture of %1 × %2 pixels is too large").arg(size.width()).arg(size.height()));
        return;
    }
    // Scaling is set before read(), so the full size is never handed out: with a limit of 2048, a
    // 4000 × 3000 picture comes out as 2048 × 1536.
    if (size.width() > m_maxDecodedSide || size.height() > m_maxDecodedSide)
        reader.setScaledSize(size.scaled(m_maxDecodedSide, m_maxDecodedSide, Qt::KeepAspectRatio));
    const QImage image = reader.read();
    if (image.isNull()) {
        fail(address, QStringLiteral("not a readable picture: %1").arg(reader.errorString()));
        return;
    }
    succeed(address, image);
}

void QueuedImageCache::succeed(const QString &address, const QImage &image)
{
    // Removed before the signal, so a listener can ask for the same address again.
    m_pending.remove(address);
    if (m_enableCaching && m_maxCacheEntries > 0) {
        // The share keeps the count within its bound while the cost keeps the bytes in theirs.
        const qint64 share = (m_cache.maxCost() + m_maxCacheEntries - 1) / m_maxCacheEntries;
        m_cache.insert(address, new QImage(image), std::max(share, image.sizeInBytes()));
    }
    emit imageLoaded(address, image);
}

void QueuedImageCache::fail(const QString &address, const QString &reason)
{
    m_pending.remove(address);
    qCWarning(lcImageCache) << "picture" << loggable(address) << "not loaded:" << reason;
    emit imageFailed(address, reason);
}

void QueuedImageCache::abortAll()
{
    m_queue.clear();
    const QList<QNetworkReply *> replies = m_active.keys();
    m_active.clear();
    for (QNetworkReply *reply : replies) {
        // abort() emits finished() at once; still connected, it would run onReplyFinished() and
        // report failures during destruction.
        reply->disconnect(this);
        reply->abort();
        delete reply;
    }
}
