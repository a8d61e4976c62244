#pragma once

#include "views/skins/buttons/StateArtButtonSkin.h"

#include <QColor>

// A round button, 60 × 60: the "circle" drawings over a dark backdrop that
// stays beneath them in every state.
class CircleButtonSkin : public StateArtButtonSkin
{
public:
    static inline const QColor BACKDROP{0x0B, 0x17, 0x30, 0x59};

    CircleButtonSkin() : StateArtButtonSkin(QStringLiteral("circle"), 60) {}

    QRectF backdropRect(QSizeF size) const { return artRect(size); }
    void paint(QPainter &painter, const SkinnedButton &host, QSizeF size) const override;
};
