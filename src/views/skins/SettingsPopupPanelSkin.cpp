/*
 * Paints a black rounded panel and over it a title band made of two overlapping shapes in one
 * colour, so no seam shows between them.
 */
#include "views/skins/SettingsPopupPanelSkin.h"

#include <QPainter>

QRectF SettingsPopupPanelSkin::titleBandRect(QSizeF size) const
{
    const qreal b = layoutBorderSize();
    return {b, b, size.width() - 2 * b, titleBackgroundHeight - 2 * b};
}

QRectF SettingsPopupPanelSkin::titleSquareRect(QSizeF size) const
{
    const qreal b = layoutBorderSize();
    // With a border of 2 the band runs from 2 to 103 and this rectangle from 27 to 103: it starts
    // below the 18 px upper corners, which stay round, and covers the lower ones.
    return {b, b + titleBackgroundHeightOffset, size.width() - 2 * b,
            titleBackgroundHeight - titleBackgroundHeightOffset - 2 * b};
}

void SettingsPopupPanelSkin::paintPanel(QPainter &painter, QSizeF size) const
{
    const qreal r = layoutCornerEllipseSize() / 2.0;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(Qt::black));
    painter.drawRoundedRect(panelRect(size), r, r);
    painter.setBrush(TITLE_COLOR);
    painter.drawRoundedRect(titleBandRect(size), r, r);
    painter.drawRect(titleSquareRect(size));
}
