#pragma once

#include "platform/skins/PanelSkin.h"

#include <QColor>
#include <QMarginsF>

// A pop-up panel: a white rounded panel under the panel chrome art, its
// content inside a padding (twice the padding from the top).
class PopupPanelSkin : public PanelSkin
{
public:
    static inline const QString CHROME = QStringLiteral("PanelChrome");
    // The chrome's corners, in its own units, that keep their size.
    static constexpr QMarginsF CHROME_SLICE{40, 40, 40, 40};

    PopupPanelSkin() = default;

    unsigned layoutCornerEllipseSize() const { return 36; }
    unsigned layoutBorderSize() const { return 2; }
    qreal padding() const { return 30; }
    // The chrome art's own preferred size.
    QSizeF chromeSize() const;
    // The drawn panel: inset by the border size on every side.
    QRectF panelRect(QSizeF size) const;

    QSizeF measure(QSizeF contentSize) const override;
    QRectF contentRect(QSizeF size) const override;
    void paint(QPainter &painter, QSizeF size) const override;

protected:
    // The drawn panel beneath the chrome.
    virtual void paintPanel(QPainter &painter, QSizeF size) const;
};
