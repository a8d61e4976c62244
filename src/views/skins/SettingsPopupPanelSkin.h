#pragma once

#include "views/skins/PopupPanelSkin.h"

// The options pop-up's panel: PopupPanelSkin in black, with a light grey
// title band across its top whose lower corners are square.
class SettingsPopupPanelSkin : public PopupPanelSkin
{
public:
    static constexpr qreal titleBackgroundHeight = 105;
    static constexpr qreal titleBackgroundHeightOffset = 25;
    static inline const QColor TITLE_COLOR{0xDF, 0xE0, 0xE1};

    SettingsPopupPanelSkin() = default;

    // The rounded band and the plain rectangle that squares off its lower corners.
    QRectF titleBandRect(QSizeF size) const;
    QRectF titleSquareRect(QSizeF size) const;

protected:
    void paintPanel(QPainter &painter, QSizeF size) const override;
};
