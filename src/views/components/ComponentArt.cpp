/*
 * Rasterises vector art at device resolution and caches the result; draw() picks the size and
 * ratio from its target and painter, then goes through pixmap().
 */
#include "views/components/ComponentArt.h"

#include "assets/vector/VectorArt.h"

#include <QPainter>
#include <QPixmapCache>
#include <cmath>

QPixmap ComponentArt::pixmap(const VectorArt &art, QSize size, qreal devicePixelRatio)
{
    if (art.isNull() || size.isEmpty())
        return {};
    // Rounding up avoids a picture short of pixels: 33 at ratio 1.5 is 49.5 and becomes 50.
    const QSize device(int(std::ceil(size.width() * devicePixelRatio)), int(std::ceil(size.height() * devicePixelRatio)));
    // The key holds device pixels, so 10 at ratio 2 and 20 at ratio 1 share one entry; the ratio
    // is therefore set after the lookup.
    const QString key = QStringLiteral("component-art:%1:%2x%3").arg(art.name()).arg(device.width()).arg(device.height());
    QPixmap picture;
    if (!QPixmapCache::find(key, &picture)) {
        picture = QPixmap::fromImage(art.toImage(device));
        QPixmapCache::insert(key, picture);
    }
    picture.setDevicePixelRatio(devicePixelRatio);
    return picture;
}

void ComponentArt::draw(QPainter &painter, const VectorArt &art, const QRectF &target)
{
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1;
    const QSize size(int(std::ceil(target.width())), int(std::ceil(target.height())));
    const QPixmap picture = pixmap(art, size, ratio);
    if (!picture.isNull())
        painter.drawPixmap(target, picture, QRectF(QPointF(0, 0), picture.size()));
}
