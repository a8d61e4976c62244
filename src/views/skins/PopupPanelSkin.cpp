/*
 * Lays out and paints a panel as nested rectangles: chrome over the full size, the drawn panel
 * inside the border, the content inside the padding. measure() adds the padding that contentRect()
 * takes off, so the two must change together. paint() calls the virtual paintPanel() first, so a
 * subclass can redraw the panel and the chrome still lies on top.
 */
#include "views/skins/PopupPanelSkin.h"

#include "platform/SvgArtCache.h"

#include <QPainter>
#include <algorithm>

QSizeF PopupPanelSkin::chromeSize() const { return SvgArtCache::instance().viewSize(CHROME); }

QRectF PopupPanelSkin::panelRect(QSizeF size) const
{
    const qreal b = layoutBorderSize();
    return {b, b, size.width() - 2 * b, size.height() - 2 * b};
}

QSizeF PopupPanelSkin::measure(QSizeF contentSize) const
{
    const qreal p = padding();
    const QSizeF chrome = chromeSize();
    // With a smaller chrome, content of 400 × 200 measures 460 × 290, and contentRect() gives 400
    // × 200 back at (30, 60).
    return {std::max(chrome.width(), contentSize.width()) + 2 * p,
            std::max(contentSize.height() + 3 * p, chrome.height())};
}

QRectF PopupPanelSkin::contentRect(QSizeF size) const
{
    const qreal p = padding();
    return {p, 2 * p, size.width() - 2 * p, size.height() - 3 * p};
}

void PopupPanelSkin::paint(QPainter &painter, QSizeF size) const
{
    paintPanel(painter, size);
    SvgArtCache::instance().paintNineSlice(painter, CHROME, QRectF(QPointF(0, 0), size), CHROME_SLICE);
}

void PopupPanelSkin::paintPanel(QPainter &painter, QSizeF size) const
{
    // The corner size is a diameter, while drawRoundedRect() takes a radius: 36 gives 18.
    const qreal r = layoutCornerEllipseSize() / 2.0;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(Qt::white));
    painter.drawRoundedRect(panelRect(size), r, r);
}
