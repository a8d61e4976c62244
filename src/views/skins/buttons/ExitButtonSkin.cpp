/*
 * Paints the exit picture and lays its inner shadow over it, rendered in device pixels so that it
 * stays sharp on dense screens.
 */
#include "views/skins/buttons/ExitButtonSkin.h"

#include "platform/SvgArtCache.h"
#include "views/skins/SharedFilters.h"

#include <QPainter>
#include <QtMath>

void ExitButtonSkin::paint(QPainter &painter, const SkinnedButton &host, QSizeF size) const
{
    EmbeddedPictureSkin::paint(painter, host, size);
    // The filter's sizes are authored pixels: the device scale takes them along.
    const qreal scale = std::hypot(painter.deviceTransform().m11(), painter.deviceTransform().m12());
    const QSize device(qCeil(size.width() * scale), qCeil(size.height() * scale));
    // Skins drawn smaller shrink the shadow too: 64 wide at device scale 2 gives 2 × 64 / 128 = 1.
    const qreal authoredScale = scale * size.width() / SIDE;
    painter.drawPixmap(QRectF(QPointF(0, 0), size), SharedFilters::EXIT_BUTTON_INNER_SHADOW_FILTER.innerShadowOf(picture(), device, authoredScale), QRectF(QPointF(0, 0), device));
}
