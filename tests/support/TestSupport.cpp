/*
 * Sets up the surroundings that tests share and examines the pictures they draw. A
 * TemporaryProfile redirects the stores' database while it lives and resets the data managers when
 * it goes. The pixel checks walk an area row by row and share one colour comparison, which looks
 * at red, green and blue but not at alpha. Folders that depend on the machine come from
 * environment variables, with a fallback when these are unset or empty.
 */
#include "support/TestSupport.h"

#include "controller/ProfileDataManager.h"
#include "controller/TermsetDataManager.h"
#include "platform/LocalStore.h"
#include "platform/QueuedImageCache.h"

#include <QBuffer>
#include <QDebug>
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QPainter>
#include <QStandardPaths>
#include <QTextDocument>
#include <QTest>
#include <cstdlib>

TemporaryProfile::TemporaryProfile()
{
    // Makes QStandardPaths return test locations, so the user's real settings and data folders are
    // not used.
    QStandardPaths::setTestModeEnabled(true);
    LocalStore::setDatabasePath(databasePath());
}

TemporaryProfile::~TemporaryProfile()
{
    // The stores hold connections into this folder's database.
    TermsetDataManager::resetForTests();
    ProfileDataManager::resetForTests();
    // m_dir deletes its folder after this body has run, so the path is switched away while the
    // folder still exists.
    LocalStore::setDatabasePath(QString());
}

QString TemporaryProfile::databasePath() const { return m_dir.filePath(QStringLiteral("stores.sqlite")); }

QByteArray pngOf(const QColor &colour, const QSize &size)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QString sourceDir()
{
    const QByteArray dir = qgetenv("TALLOW_SOURCE_DIR");
    // Falls back to the working directory, so without the variable the tests must be started from
    // the source tree.
    return dir.isEmpty() ? QStringLiteral(".") : QString::fromLocal8Bit(dir);
}

QString keepPicture(const QImage &picture, const QString &name)
{
    const QByteArray folder = qgetenv("TALLOW_TEST_PICTURES");
    const QString dir = folder.isEmpty() ? QDir::temp().filePath(QStringLiteral("tallow-test-pictures"))
                                         : QString::fromLocal8Bit(folder);
    QDir().mkpath(dir);
    const QString path = QDir(dir).filePath(name);
    // The file format follows from the suffix of the name, so the name needs one such as ".png".
    if (!picture.save(path))
        qWarning() << "could not keep the picture" << path;
    return path;
}

QString writeStoredPicture(const QString &name, QSize size)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(STORED_PICTURE_BLUE);
    // The painter is a temporary and ends with this statement, so the image is finished before it
    // is saved. A 40 by 20 picture gets a gold area of 20 by 10.
    QPainter(&image).fillRect(QRect(QPoint(), size / 2), STORED_PICTURE_GOLD);
    QDir().mkpath(QueuedImageCache::appStorageDirectory());
    image.save(QueuedImageCache::appStorageDirectory() + QLatin1Char('/') + name);
    return QueuedImageCache::appStorageAddress(name);
}

namespace {
bool closeTo(const QColor &a, const QColor &b, int tolerance)
{
    // The limit itself still counts as close: with a tolerance of 40, a difference of 40 matches
    // and 41 does not.
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}
} // namespace

QRect inkBounds(const QImage &picture, const QRect &area, const QColor &background, int tolerance)
{
    QRect ink;
    // Clipping keeps pixelColor within the picture; an area wholly outside gives an empty
    // rectangle, and the loops do not run.
    const QRect inside = area & picture.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            // Uniting with the empty start rectangle gives the pixel itself. Pixels at (3,5) and
            // (7,6) give a rectangle at (3,5), 5 wide and 2 high.
            if (!closeTo(picture.pixelColor(x, y), background, tolerance))
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

bool showsColour(const QImage &picture, const QRect &area, const QColor &colour, int tolerance)
{
    const QRect inside = area & picture.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (closeTo(picture.pixelColor(x, y), colour, tolerance))
                return true;
        }
    }
    return false;
}

QString plainTextOf(const QString &markup)
{
    QTextDocument document;
    document.setHtml(markup);
    return document.toPlainText();
}

void addWindowSizeRows()
{
    QTest::addColumn<QSize>("size");
    for (const QSize size : {QSize(1280, 800), QSize(1024, 768), QSize(800, 500)})
        QTest::newRow(qPrintable(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()))) << size;
}

void useLiberationSansForArial()
{
    const QString folder = QStringLiteral("/usr/share/fonts/truetype/liberation2/");
    for (const char *style : {"Regular", "Bold"})
        QFontDatabase::addApplicationFont(folder + QStringLiteral("LiberationSans-%1.ttf").arg(QLatin1String(style)));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
}
