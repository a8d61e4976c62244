// Draws vector art into pictures at build time, so that start-up copies raw
// pixels instead of laying out SVG or decoding PNG. Each argument is
//   <input.svg>=<output>:<width>x<height>[:fill]
// An output ending in ".argb" gets the raw pixels start-up reads; any other
// is saved in the image format its suffix names (the installed icons' PNG).
// "fill" keeps the art's aspect and crops it to cover the picture (the splash);
// otherwise the art is stretched onto the picture, as the game draws it.
#include "assets/raster/RasterPicture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

namespace {

bool save(const QImage &image, const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!path.endsWith(QLatin1String(".argb")))
        return image.save(path);
    QFile out(path);
    return out.open(QIODevice::WriteOnly) && out.write(RasterPicture::encode(image)) >= 0;
}

bool rasterize(const QString &spec)
{
    const QString input = spec.section(QLatin1Char('='), 0, 0);
    const QStringList target = spec.section(QLatin1Char('='), 1).split(QLatin1Char(':'));
    const QStringList size = target.value(1).split(QLatin1Char('x'));
    if (target.size() < 2 || size.size() != 2)
        return false;
    const QSize pictureSize(size[0].toInt(), size[1].toInt());
    const bool fill = target.value(2) == QLatin1String("fill");
    QSvgRenderer renderer(input);
    if (!renderer.isValid() || pictureSize.isEmpty())
        return false;
    QImage image(pictureSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(fill ? Qt::black : Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QRectF area(QPointF(0, 0), QSizeF(pictureSize));
    if (fill) {
        const QSizeF art = renderer.defaultSize();
        const qreal scale = std::max(pictureSize.width() / art.width(), pictureSize.height() / art.height());
        const QSizeF scaled = art * scale;
        area = QRectF(QPointF((pictureSize.width() - scaled.width()) / 2, (pictureSize.height() - scaled.height()) / 2),
                      scaled);
    }
    renderer.render(&painter, area);
    painter.end();
    return save(image, target[0]);
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    for (int i = 1; i < argc; ++i) {
        if (!rasterize(QString::fromLocal8Bit(argv[i]))) {
            std::fprintf(stderr, "rasterize: cannot draw %s\n", argv[i]);
            return 1;
        }
    }
    return 0;
}
