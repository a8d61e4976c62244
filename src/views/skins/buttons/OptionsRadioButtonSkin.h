#pragma once

#include "platform/skins/ButtonSkin.h"

// The options screen's radio button: the radio art as an icon on the left
// (its down piece while pressed), a disc in the host's chromeColor 1 px inside
// the icon's box, the symbol over the icon (the selected dot while checked)
// and the label beside it. Disabled, the whole skin is drawn at half alpha.
class OptionsRadioButtonSkin : public ButtonSkin
{
public:
    static constexpr qreal ICON_SIZE = 64;
    static constexpr qreal GAP = 10;

    QRectF iconRect(QSizeF size) const { return {0, (size.height() - ICON_SIZE) / 2, ICON_SIZE, ICON_SIZE}; }
    QRectF labelRect(QSizeF size) const;
    // The chrome-coloured disc behind an icon at icon.
    static QRectF discRect(const QRectF &icon) { return icon.adjusted(1, 1, -1, -1); }

    QString iconArt() const;
    QString symbolArt() const;

    QSizeF measure(const SkinnedButton &host) const override;
    QSizeF minimumSize() const override { return {64, 64}; }
    void paint(QPainter &painter, const SkinnedButton &host, QSizeF size) const override;
    // Around the icon only, not the label.
    QPainterPath focusShape(QSizeF size) const override;
};
