#pragma once

#include <QList>
#include <QString>

// The shared term-picture preloader: picture addresses wait in a queue and at
// most a fixed number are loading at once. It only keeps the requests; the
// loading itself belongs to the picture store.
class ImageContentCache
{
public:
    ImageContentCache(bool cachingEnabled, bool queueEnabled, int maxActiveRequests, int maxCacheEntries);

    bool cachingEnabled() const { return m_cachingEnabled; }
    bool queueEnabled() const { return m_queueEnabled; }
    int maxActiveRequests() const { return m_maxActiveRequests; }
    int maxCacheEntries() const { return m_maxCacheEntries; }

    // Queues the address once; later requests for it are dropped.
    void loadImage(const QString &url);
    const QList<QString> &queue() const { return m_queue; }

private:
    bool m_cachingEnabled;
    bool m_queueEnabled;
    int m_maxActiveRequests;
    int m_maxCacheEntries;
    QList<QString> m_queue;
};
