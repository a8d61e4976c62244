#pragma once

#include <QCache>
#include <QHash>
#include <QImage>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QObject>
#include <QQueue>
#include <QSet>
#include <QString>

class QImageReader;
class QNetworkReply;

Q_DECLARE_LOGGING_CATEGORY(lcImageCache)

// The shared picture loader: fetches pictures by address, decodes them and
// keeps the decoded pictures by address, the least recently used going first
// when the cache is full. With queueing on, at most maxActiveRequests
// downloads run at once and the rest wait in order. An address that is
// already waiting or loading is not requested twice.
//
// Results arrive on a later turn of the event loop, never inside
// loadImage(): imageLoaded() or imageFailed() for each requested address.
// An HTTP error, a reply that is not an image type, bytes that do not decode
// and a download that has not ended within the transfer timeout are all
// failures, and
// so are a reply over the reply limit and a picture whose header gives more
// than MAX_PICTURE_PIXELS. Failures are not kept, so a later request tries
// again.
//
// Pictures are decoded no larger than maxDecodedSide a side, keeping their
// shape, and the kept pictures stay within both the entry count and the byte
// budget: each costs its bytes, and at least its share of the budget.
//
// Besides http and https addresses, it reads the app's own picture files by
// their "app-storage:" address, which never reaches outside the app's data
// folder.
class QueuedImageCache : public QObject
{
    Q_OBJECT

public:
    static constexpr int DEFAULT_TRANSFER_TIMEOUT_MS = 30000;
    static constexpr int MAX_DECODED_SIDE = 2048;
    // A 6000 × 6000 picture; decoding even that takes over 100 MB for a moment.
    static constexpr qint64 MAX_PICTURE_PIXELS = 36'000'000;
    static constexpr qint64 DEFAULT_MAX_CACHE_BYTES = 128 * 1024 * 1024;
    static constexpr qint64 DEFAULT_MAX_REPLY_BYTES = 8 * 1024 * 1024;
    static inline const QString APP_STORAGE_SCHEME = QStringLiteral("app-storage:");

    QueuedImageCache(bool enableCaching, bool enableQueueing, int maxActiveRequests, int maxCacheEntries,
                     QObject *parent = nullptr);
    ~QueuedImageCache() override;

    bool enableCaching() const { return m_enableCaching; }
    // Turning caching off drops every kept picture.
    void setEnableCaching(bool enable);
    bool enableQueueing() const { return m_enableQueueing; }
    // Turning queueing off starts every waiting request.
    void setEnableQueueing(bool enable);
    int maxActiveRequests() const { return m_maxActiveRequests; }
    void setMaxActiveRequests(int count);
    int maxCacheEntries() const { return m_maxCacheEntries; }
    // Changing the entry bound drops the kept pictures.
    void setMaxCacheEntries(int count);
    qint64 maxCacheBytes() const { return m_cache.maxCost(); }
    // A smaller budget drops the least recently used pictures beyond it.
    void setMaxCacheBytes(qint64 bytes);
    // The largest side a picture is decoded at: the largest it is shown at,
    // MAX_DECODED_SIDE at the most.
    int maxDecodedSide() const { return m_maxDecodedSide; }
    void setMaxDecodedSide(int side);
    qint64 maxReplyBytes() const { return m_maxReplyBytes; }
    void setMaxReplyBytes(qint64 bytes) { m_maxReplyBytes = bytes; }
    int transferTimeout() const { return m_transferTimeoutMs; }
    void setTransferTimeout(int milliseconds) { m_transferTimeoutMs = milliseconds; }

    // Asks for the picture at the address. A kept picture is reported again
    // without a download.
    void loadImage(const QString &address);

    // The kept picture for the address, or a null image; counts as a use.
    QImage getCacheEntry(const QString &address) const;
    int cacheEntryCount() const { return int(m_cache.size()); }
    // The bytes of the kept pictures.
    qint64 cacheBytes() const;

    bool isPending(const QString &address) const { return m_pending.contains(address); }
    int activeRequestCount() const { return int(m_active.size()); }
    int queuedRequestCount() const { return int(m_queue.size()); }

    // The app's private data folder, where "app-storage:" addresses point.
    static QString appStorageDirectory();
    // The "app-storage:" address of a path relative to that folder.
    static QString appStorageAddress(const QString &relativePath);
    // The file an "app-storage:" address names, or an empty text when the
    // address is not one or would lead outside the folder.
    static QString appStorageFile(const QString &address);

    // The address without query, user and fragment, fit for a log.
    static QString loggable(const QString &address);

signals:
    void imageLoaded(const QString &address, const QImage &image);
    void imageFailed(const QString &address, const QString &reason);

private:
    void startWaiting();
    void startDownload(const QString &address);
    void onReplyFinished(QNetworkReply *reply);
    void readLocalFile(const QString &address);
    void decode(const QString &address, QImageReader &reader);
    void succeed(const QString &address, const QImage &image);
    void fail(const QString &address, const QString &reason);
    void abortAll();

    // Declared first so that it outlives the replies it made.
    QNetworkAccessManager m_network;
    bool m_enableCaching;
    bool m_enableQueueing;
    int m_maxActiveRequests;
    int m_transferTimeoutMs = DEFAULT_TRANSFER_TIMEOUT_MS;
    int m_maxDecodedSide = MAX_DECODED_SIDE;
    qint64 m_maxReplyBytes = DEFAULT_MAX_REPLY_BYTES;
    int m_maxCacheEntries;
    QCache<QString, QImage> m_cache;
    QSet<QString> m_pending;
    QQueue<QString> m_queue;
    QHash<QNetworkReply *, QString> m_active;
};
