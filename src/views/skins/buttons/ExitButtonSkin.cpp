#include "views/skins/buttons/ExitButtonSkin.h"

#include "platform/SvgArtCache.h"
#include "views/skins/SharedFilters.h"

#include <QPainter>
#include <QPixmapCache>
#include <QtMath>

QPixmap ExitButtonSkin::innerShadow(QSize deviceSize, qreal scale) const
{
    const QString key = QStringLiteral("tallow.exitshadow/%1x%2").arg(deviceSize.width()).arg(deviceSize.height());
    QPixmap drawn;
    if (QPixmapCache::find(key, &drawn))
        return drawn;
    const QImage shape = SvgArtCache::instance().pixmap(picture(), deviceSize).toImage();
    drawn = QPixmap::fromImage(SharedFilters::EXIT_BUTTON_INNER_SHADOW_FILTER.innerShadow(shape, scale));
    QPixmapCache::insert(key, drawn);
    return drawn;
}

void ExitButtonSkin::paint(QPainter &painter, const SkinnedButton &host, QSizeF size) const
{
    EmbeddedPictureSkin::paint(painter, host, size);
    // The filter's sizes are authored pixels: the device scale takes them along.
    const qreal scale = std::hypot(painter.deviceTransform().m11(), painter.deviceTransform().m12());
    const QSize device(qCeil(size.width() * scale), qCeil(size.height() * scale));
    const qreal authoredScale = scale * size.width() / SIDE;
    painter.drawPixmap(QRectF(QPointF(0, 0), size), innerShadow(device, authoredScale), QRectF(QPointF(0, 0), device));
}
