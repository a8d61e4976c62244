#pragma once

#include "ui/skins/buttons/SettingsButtonSkin.h"

// The chrome-gradient button with a shadow under its label: the host's
// textShadowColor at textShadowAlpha, 1 px below the label, which itself sits
// 2 px higher than on SettingsButtonSkin.
class MultilineButtonSkin : public SettingsButtonSkin
{
public:
    MultilineButtonSkin() : SettingsButtonSkin(0.55, 20) {}

    QRectF shadowRect(const SkinnedButton &host, QSizeF size) const { return labelRect(host, size).translated(0, 1); }

protected:
    explicit MultilineButtonSkin(qreal topPadding) : SettingsButtonSkin(0.55, topPadding) {}
    void paintLabel(QPainter &painter, const SkinnedButton &host, const QRectF &box) const override;
};
