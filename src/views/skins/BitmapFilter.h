#pragma once

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QPointF>

class QGraphicsDropShadowEffect;
class QObject;

// A shadow or a glow as the layouts describe one, in authored pixels: a drop
// shadow lies `distance` away along `angle` (degrees, 0 to the right, 90
// down); a glow is a drop shadow at no distance. An inner one is drawn
// inside the shape, from its edges inwards, instead of around it.
struct BitmapFilter
{
    enum class Kind { DropShadow, Glow };

    Kind kind;
    qreal distance;
    qreal angle;
    QColor color;
    qreal alpha;
    qreal blurX;
    qreal blurY;
    qreal strength;
    int quality;
    bool inner;

    // The shadow's colour at the filter's alpha.
    QColor shadowColor() const;
    // The shadow's offset at the given scale.
    QPointF offset(qreal scale) const;
    // An outer filter as Qt's drop-shadow effect of a widget, at the given scale.
    QGraphicsDropShadowEffect *makeEffect(qreal scale, QObject *parent) const;
    void apply(QGraphicsDropShadowEffect &effect, qreal scale) const;
    // An inner filter drawn for a shape (a picture whose alpha is the shape),
    // with `scale` device pixels to an authored one: the shadow alone, clipped
    // to the shape, to be drawn over it.
    QImage innerShadow(const QImage &shape, qreal scale) const;
    // The inner shadow of a piece of vector art drawn at `deviceSize`, kept in
    // the pixmap cache: blurring it is far too slow for every paint.
    QPixmap innerShadowOf(const QString &art, QSize deviceSize, qreal scale) const;
};
