/*
 * Turns a filter's authored numbers into Qt drawing: an effect for a shadow around a widget, or a
 * picture to lay over a shape for an inner one. Both take their colour from shadowColor(), their
 * shift from offset() and the larger of the two blurs, with lengths multiplied by the scale.
 * innerShadowOf() renders vector art at device size, hands it to innerShadow() and keeps the
 * result in the pixmap cache.
 */
#include "views/skins/BitmapFilter.h"

#include "platform/SvgArtCache.h"

#include <QGraphicsBlurEffect>
#include <QGraphicsDropShadowEffect>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QPainter>
#include <QPixmapCache>
#include <QtMath>

QColor BitmapFilter::shadowColor() const
{
    QColor shadow = color;
    // Replaces the colour's own alpha instead of multiplying it.
    shadow.setAlphaF(alpha);
    return shadow;
}

QPointF BitmapFilter::offset(qreal scale) const
{
    const qreal radians = qDegreesToRadians(angle);
    // Widget y grows downwards, so 90 degrees points down: distance 2 at scale 1.5 gives about (0,
    // 3).
    return QPointF(std::cos(radians), std::sin(radians)) * distance * scale;
}

void BitmapFilter::apply(QGraphicsDropShadowEffect &effect, qreal scale) const
{
    effect.setOffset(offset(scale));
    // Qt's blur has one radius; the filters here blur both ways alike.
    effect.setBlurRadius(std::max(blurX, blurY) * scale);
    effect.setColor(shadowColor());
}

QGraphicsDropShadowEffect *BitmapFilter::makeEffect(qreal scale, QObject *parent) const
{
    auto *effect = new QGraphicsDropShadowEffect(parent);
    apply(*effect, scale);
    return effect;
}

QImage BitmapFilter::innerShadow(const QImage &shape, qreal scale) const
{
    // The colour everywhere outside the shape, shifted and blurred, falls
    // inside it along its edges; the shape then cuts it to its own outline.
    const QSize size = shape.size();
    QImage outside(size, QImage::Format_ARGB32_Premultiplied);
    outside.fill(shadowColor());
    {
        QPainter cut(&outside);
        // Erases the fill by the alpha of the shifted shape: opaque parts leave nothing,
        // half-transparent ones leave half.
        cut.setCompositionMode(QPainter::CompositionMode_DestinationOut);
        cut.drawImage(offset(scale), shape);
    }
    // Qt's blur effect works on scene items, so a short-lived scene carries the picture through
    // it.
    QGraphicsScene scene;
    QGraphicsPixmapItem *item = scene.addPixmap(QPixmap::fromImage(outside));
    auto *soften = new QGraphicsBlurEffect;
    soften->setBlurRadius(std::max(blurX, blurY) * scale);
    soften->setBlurHints(QGraphicsBlurEffect::QualityHint);
    // The item takes ownership of the effect, and the scene that of the item.
    item->setGraphicsEffect(soften);
    QImage shadow(size, QImage::Format_ARGB32_Premultiplied);
    shadow.fill(Qt::transparent);
    QPainter painter(&shadow);
    // Source and target are both the image's own rectangle, so nothing is rescaled and blur that
    // spills past the edges is cut off.
    scene.render(&painter, QRectF(shadow.rect()), QRectF(shadow.rect()));
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.drawImage(0, 0, shape);
    return shadow;
}

QPixmap BitmapFilter::innerShadowOf(const QString &art, QSize deviceSize, qreal scale) const
{
    const QString key = QStringLiteral("tallow.innershadow/%1/%2x%3/%4/%5/%6/%7/%8/%9")
                            .arg(art)
                            .arg(deviceSize.width())
                            .arg(deviceSize.height())
                            .arg(scale)
                            .arg(color.rgba())
                            .arg(alpha)
                            .arg(blurX)
                            .arg(distance)
                            .arg(angle);
    QPixmap drawn;
    if (QPixmapCache::find(key, &drawn))
        return drawn;
    drawn = QPixmap::fromImage(innerShadow(SvgArtCache::instance().pixmap(art, deviceSize).toImage(), scale));
    // The cache may drop the entry at any time; the next call then draws it again.
    QPixmapCache::insert(key, drawn);
    return drawn;
}
