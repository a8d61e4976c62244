/*
 * Draws the label twice, first one pixel lower in the shadow colour and then through the base
 * class, so that the text covers its shadow.
 */
#include "ui/skins/buttons/MultilineButtonSkin.h"

#include "platform/skins/SkinnedButton.h"

#include <QPainter>

void MultilineButtonSkin::paintLabel(QPainter &painter, const SkinnedButton &host, const QRectF &box) const
{
    QColor shadow = host.textShadowColor();
    // The two alphas multiply: 0.5 in the colour and 0.5 from the host give 0.25.
    shadow.setAlphaF(shadow.alphaF() * host.textShadowAlpha());
    drawLabel(painter, box.translated(0, 1), host.text(), host.font(), shadow, true);
    SettingsButtonSkin::paintLabel(painter, host, box);
}
