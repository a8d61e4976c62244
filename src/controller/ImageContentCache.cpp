/*
 * Keeps picture addresses in the order they were first requested; an empty address or one already
 * waiting leaves the queue as it was.
 */
#include "controller/ImageContentCache.h"

ImageContentCache::ImageContentCache(bool cachingEnabled, bool queueEnabled, int maxActiveRequests,
                                     int maxCacheEntries)
    : m_cachingEnabled(cachingEnabled), m_queueEnabled(queueEnabled), m_maxActiveRequests(maxActiveRequests),
      m_maxCacheEntries(maxCacheEntries)
{
}

void ImageContentCache::loadImage(const QString &url)
{
    if (!url.isEmpty() && !m_queue.contains(url))
        m_queue.append(url);
}
