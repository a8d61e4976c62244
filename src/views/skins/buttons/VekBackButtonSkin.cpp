/*
 * Stacks a tinted fill, the border for the current state and the label, all placed from the one
 * size passed in. measure adds the paddings that labelRect removes.
 */
#include "views/skins/buttons/VekBackButtonSkin.h"

#include "platform/SvgArtCache.h"
#include "platform/skins/SkinnedButton.h"

#include <QPainter>

QSizeF VekBackButtonSkin::measure(const SkinnedButton &host) const
{
    const QSizeF label = labelSize(host.text(), host.font());
    const QMarginsF p = paddings();
    // A label 100 wide asks for 32 + 100 + 20 = 152; up to 64 wide, the default 116 holds.
    return QSizeF(label.width() + p.left() + p.right(), label.height()).expandedTo(defaultSize());
}

void VekBackButtonSkin::paint(QPainter &painter, const SkinnedButton &host, QSizeF size) const
{
    SvgArtCache &art = SvgArtCache::instance();
    const QRectF whole(QPointF(0, 0), size);
    // The fill art is drawn in one dark reference colour; the tint maps it.
    art.paintNineSlice(painter, FILL_ART, whole, ART_SLICE, FILL_TINT);
    art.paintNineSlice(painter, borderArt(), whole, ART_SLICE);
    drawLabel(painter, labelRect(size), host.text(), host.font(), host.textColor(), false);
}

QPainterPath VekBackButtonSkin::focusShape(QSizeF size) const
{
    const qreal w = size.width(), h = size.height();
    QPainterPath shape;
    // The tip sits at half height and the slopes end at x = 24 whatever the width.
    shape.moveTo(2, h / 2);
    shape.lineTo(24, 2);
    shape.lineTo(w - 2, 2);
    shape.lineTo(w - 2, h - 2);
    shape.lineTo(24, h - 2);
    shape.closeSubpath();
    return shape;
}
