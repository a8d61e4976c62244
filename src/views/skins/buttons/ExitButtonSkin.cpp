#include "views/skins/buttons/ExitButtonSkin.h"

#include "platform/SvgArtCache.h"

#include <QGraphicsBlurEffect>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QPainter>
#include <QPixmapCache>
#include <QtMath>

QPixmap ExitButtonSkin::shadow(QSize deviceSize, qreal blur) const
{
    const QString key = QStringLiteral("tallow.exitshadow/%1x%2/%3").arg(deviceSize.width()).arg(deviceSize.height()).arg(blur);
    QPixmap drawn;
    if (QPixmapCache::find(key, &drawn))
        return drawn;
    QGraphicsScene scene;
    QGraphicsPixmapItem *silhouette = scene.addPixmap(SvgArtCache::instance().pixmap(picture(), deviceSize, SHADOW_FILTER.color));
    auto *soften = new QGraphicsBlurEffect;
    soften->setBlurRadius(blur);
    silhouette->setGraphicsEffect(soften);
    drawn = QPixmap(deviceSize);
    drawn.fill(Qt::transparent);
    QPainter painter(&drawn);
    scene.render(&painter, QRectF(drawn.rect()), QRectF(drawn.rect()));
    painter.end();
    QPixmapCache::insert(key, drawn);
    return drawn;
}

void ExitButtonSkin::paint(QPainter &painter, const SkinnedButton &host, QSizeF size) const
{
    const qreal scale = std::hypot(painter.deviceTransform().m11(), painter.deviceTransform().m12());
    const QRectF whole(QPointF(0, 0), size);
    const QSize device(qCeil(size.width() * scale), qCeil(size.height() * scale));
    painter.save();
    painter.setOpacity(painter.opacity() * SHADOW_FILTER.alpha);
    painter.drawPixmap(whole, shadow(device, SHADOW_FILTER.blurX * scale), QRectF(QPointF(0, 0), device));
    painter.restore();
    EmbeddedPictureSkin::paint(painter, host, size);
}
