/*
 * Paints the backdrop before the state's drawing, which would otherwise be covered by it.
 */
#include "views/skins/buttons/CircleButtonSkin.h"

#include <QPainter>

void CircleButtonSkin::paint(QPainter &painter, const SkinnedButton &host, QSizeF size) const
{
    const QRectF backdrop = backdropRect(size);
    painter.setPen(Qt::NoPen);
    painter.setBrush(BACKDROP);
    // Radii of half each side turn the rectangle into an ellipse, a circle when it is square.
    painter.drawRoundedRect(backdrop, backdrop.width() / 2, backdrop.height() / 2);
    StateArtButtonSkin::paint(painter, host, size);
}
