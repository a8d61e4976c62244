/*
 * Supplies the splash pictures: the constructor lists them with their selection values, and
 * picture() turns a name into an image. The size is read from the name itself. A picture prepared
 * at build time is preferred, and otherwise the SVG artwork is drawn to cover that size.
 */
#include "app/VekSplashScreen_TQ.h"

#include "assets/raster/RasterPicture.h"

#include <QPainter>
#include <QSvgRenderer>

namespace {
const QString ARTWORK = QStringLiteral(":/assets/splash/splash.svg");
}

VekSplashScreen_TQ::VekSplashScreen_TQ()
{
    m_entries = {
        {QStringLiteral("splash_480x320"), QStringLiteral("landscape"), 160, 0},
        {QStringLiteral("splash_720x480"), QStringLiteral("landscape"), 240, 0},
        {QStringLiteral("splash_1024x768"), QStringLiteral("landscape"), 0, 960},
        {QStringLiteral("splash_720x480"), QStringLiteral("landscape"), 320, 0},
        {QStringLiteral("splash_640x960"), QStringLiteral("portrait"), 0, 0},
        {QStringLiteral("splash_640x1136"), QStringLiteral("portrait"), 0, 1136},
    };
}

QSize VekSplashScreen_TQ::sizeOf(const QString &picture)
{
    // All after the first underscore is split at "x": "splash_1024x768" gives 1024 by 768. Without
    // exactly two parts the size is invalid, and a part that is no number becomes 0; picture()
    // answers both with a null image.
    const QStringList wh = picture.section(QLatin1Char('_'), 1).split(QLatin1Char('x'));
    return wh.size() == 2 ? QSize(wh[0].toInt(), wh[1].toInt()) : QSize();
}

QImage VekSplashScreen_TQ::picture(const QString &picture) const
{
    const QSize size = sizeOf(picture);
    if (size.isEmpty())
        return {};
    // Drawn at build time; the artwork is drawn here only if that picture is missing.
    const QImage prepared = RasterPicture::load(picture);
    if (!prepared.isNull())
        return prepared;
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    QSvgRenderer renderer(ARTWORK);
    // Fill the picture, cropping the artwork's sides or top and bottom.
    const QSizeF art = renderer.defaultSize();
    // The larger ratio covers the whole picture: artwork of 1000x1000 for 480x320 scales by 0.48
    // to 480x480, and the top offset of -80 crops 80 pixels above and below.
    const qreal scale = std::max(size.width() / art.width(), size.height() / art.height());
    const QSizeF scaled = art * scale;
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    renderer.render(&p, QRectF(QPointF((size.width() - scaled.width()) / 2, (size.height() - scaled.height()) / 2), scaled));
    p.end();
    return image;
}
