#pragma once

#include <QImage>
#include <QLoggingCategory>
#include <QString>

class QueuedImageCache;
class QuizletTermSet;

Q_DECLARE_LOGGING_CATEGORY(lcPictures)

// Keeps the pictures of saved term sets as PNG files in the app's private
// data folder, one folder per set id, each file named by the SHA-1 of the
// picture's web address. Files are written once and never replaced or
// deleted, so a set saved again finds its old pictures.
class CachedImagesManager
{
public:
    static inline const QString FILE_EXTENSION = QStringLiteral(".png");

    // Writes each picture of the set that the cache holds decoded and that
    // has no file yet. Pictures still loading, or that failed, are skipped.
    void saveImagesAsCache(const QuizletTermSet &set, const QueuedImageCache &cache) const;
    // For each picture of the set whose file exists: asks the cache to load
    // the file and points the entry at the file's address.
    void loadCachedImages(QuizletTermSet &set, QueuedImageCache &cache) const;

    // Writes one picture unless the address is already a file address or the
    // file exists. False when nothing was written.
    bool writeImage(qint32 setId, const QString &address, const QImage &image) const;

    // "<set id>/<40 hex digits>.png", below the app's data folder.
    static QString relativePath(qint32 setId, const QString &address);
    // The digest of the address taken one byte per character (its low 8 bits),
    // as the file names have always been made.
    static QString addressDigest(const QString &address);
};
