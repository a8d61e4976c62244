/*
 * Moves pictures between the decoded cache and PNG files. Saving hands each decoded picture of a
 * set to writeImage; loading works out the same path and, where the file exists, switches the
 * entry to it. Both directions get their path from relativePath, so a change there loses sight of
 * the files already written.
 */
#include "controller/CachedImagesManager.h"

#include "model/QuizletTermSet.h"
#include "model/TermEntry.h"
#include "platform/QueuedImageCache.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

Q_LOGGING_CATEGORY(lcPictures, "tallow.controller.pictures")

void CachedImagesManager::saveImagesAsCache(const QuizletTermSet &set, const QueuedImageCache &cache) const
{
    const qint32 setId = set.quizletID();
    for (const std::shared_ptr<TermEntry> &entry : set.entries().values()) {
        if (!entry || !entry->hasImage())
            continue;
        const QImage image = cache.getCacheEntry(entry->image());
        if (!image.isNull())
            writeImage(setId, entry->image(), image);
    }
}

void CachedImagesManager::loadCachedImages(QuizletTermSet &set, QueuedImageCache &cache) const
{
    const qint32 setId = set.quizletID();
    for (const std::shared_ptr<TermEntry> &entry : set.entries().values()) {
        if (!entry || !entry->hasImage())
            continue;
        const QString fileAddress = QueuedImageCache::appStorageAddress(relativePath(setId, entry->image()));
        const QString path = QueuedImageCache::appStorageFile(fileAddress);
        if (path.isEmpty() || !QFileInfo::exists(path))
            continue;
        cache.loadImage(fileAddress);
        // The entry now carries a file address, which writeImage refuses, so saving this set again
        // does not write the picture a second time.
        entry->setImage(fileAddress);
    }
}

bool CachedImagesManager::writeImage(qint32 setId, const QString &address, const QImage &image) const
{
    if (address.startsWith(QueuedImageCache::APP_STORAGE_SCHEME))
        return false;
    const QString path = QueuedImageCache::appStorageFile(QueuedImageCache::appStorageAddress(relativePath(setId, address)));
    if (path.isEmpty()) {
        qCWarning(lcPictures) << "no picture folder for set" << setId;
        return false;
    }
    if (QFileInfo::exists(path))
        return false;
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        qCWarning(lcPictures) << "cannot make the picture folder of set" << setId;
        return false;
    }
    // QSaveFile puts the data in place only on commit, so a failed write leaves no partial PNG
    // that the exists check above would later take for a finished one.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG") || !file.commit()) {
        qCWarning(lcPictures) << "cannot write picture" << QueuedImageCache::loggable(address) << "of set" << setId
                              << ":" << file.errorString();
        return false;
    }
    return true;
}

QString CachedImagesManager::relativePath(qint32 setId, const QString &address)
{
    return QString::number(setId) + QLatin1Char('/') + addressDigest(address) + FILE_EXTENSION;
}

QString CachedImagesManager::addressDigest(const QString &address)
{
    QByteArray bytes(address.size(), Qt::Uninitialized);
    // Keeps the low byte only: U+00E9 becomes E9. Encoding as UTF-8 instead would change the
    // digest of non-ASCII addresses, and their existing files would not be found.
    for (qsizetype i = 0; i < address.size(); ++i)
        bytes[i] = char(address.at(i).unicode() & 0xFF);
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex());
}
