#pragma once

#include "views/skins/buttons/EmbeddedPictureSkin.h"

// The tutorial's exit button, 128 × 128: the picture "quickstart_exit" lit
// from its edges by the shared inner shadow, shaded while pressed. The whole
// square takes the pointer.
class ExitButtonSkin : public EmbeddedPictureSkin
{
public:
    static constexpr qreal SIDE = 128;

    ExitButtonSkin() : EmbeddedPictureSkin(QStringLiteral("quickstart_exit"), {SIDE, SIDE}, true) {}

    void paint(QPainter &painter, const SkinnedButton &host, QSizeF size) const override;
};
