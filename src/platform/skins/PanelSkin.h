#pragma once

#include <QRectF>
#include <QSizeF>

class QPainter;

// The frame of a pop-up panel, a painter object that a SkinnedPanel holds.
// Like a button skin it works in authored pixels (320 dpi).
class PanelSkin
{
public:
    virtual ~PanelSkin() = default;

    // The panel's size for content that prefers contentSize.
    virtual QSizeF measure(QSizeF contentSize) const = 0;
    // Where the content group lies in a panel of size.
    virtual QRectF contentRect(QSizeF size) const = 0;
    // Draws the frame beneath the content.
    virtual void paint(QPainter &painter, QSizeF size) const = 0;
    // The alpha of the whole panel, content and all, enabled or disabled.
    virtual qreal alphaFor(bool enabled) const { return enabled ? 1 : 0.5; }

protected:
    PanelSkin() = default;
};
