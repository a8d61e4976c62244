#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>
#include <QTemporaryDir>

// Points every store and the app's data folder at a fresh temporary folder
// for the life of the object.
class TemporaryProfile
{
public:
    TemporaryProfile();
    ~TemporaryProfile();
    QString path() const { return m_dir.path(); }
    QString databasePath() const;

private:
    QTemporaryDir m_dir;
};

// The source tree, for tests that read committed files.
QString sourceDir();

// Keeps a picture that a test drew, for a person to look at: in the folder
// named by TALLOW_TEST_PICTURES, or in tallow-test-pictures under the system's
// temporary folder. Returns the file's path; a picture that cannot be written
// is only logged, it never fails a test.
QString keepPicture(const QImage &picture, const QString &name);

// Writes a term picture of this size (blue, its top-left quarter gold) into
// the app's storage and returns its address there.
QString writeStoredPicture(const QString &name, QSize size);
// The colours of that picture.
inline const QColor STORED_PICTURE_BLUE{0x3c, 0x8d, 0xd9};
inline const QColor STORED_PICTURE_GOLD{0xf7, 0xd6, 0x75};

// What is drawn over a plain background in an area of a picture: the bounds
// of the pixels that differ from the background by more than `tolerance` in
// a channel. Empty when nothing is drawn there.
QRect inkBounds(const QImage &picture, const QRect &area, const QColor &background, int tolerance = 40);
// Whether a pixel of the area has the colour, give or take `tolerance` in
// each channel.
bool showsColour(const QImage &picture, const QRect &area, const QColor &colour, int tolerance = 24);
// The bytes of a PNG picture of one colour, for a test server to answer with.
QByteArray pngOf(const QColor &colour, const QSize &size = QSize(6, 4));

// The text a reader sees in rich-text markup.
QString plainTextOf(const QString &markup);

// Adds a QSize column "size" with a row for each window size players use:
// 1280 × 800, 1024 × 768 and 800 × 500.
void addWindowSizeRows();

// Loads Liberation Sans from its Debian package and makes "Arial" (the
// labels' font name) draw with it, so text metrics are the same everywhere.
void useLiberationSansForArial();
