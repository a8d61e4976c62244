#pragma once

#include "views/skins/buttons/EmbeddedPictureSkin.h"

#include <QColor>

// The tutorial's exit button, 128 × 128: the picture "quickstart_exit" with a
// soft drop shadow, shaded while pressed. The whole square takes the pointer.
class ExitButtonSkin : public EmbeddedPictureSkin
{
public:
    struct DropShadow
    {
        qreal distance;
        qreal angle;
        QColor color;
        qreal alpha;
        qreal blurX;
        qreal blurY;
    };
    static inline const DropShadow SHADOW_FILTER{0, 0, QColor(0x33, 0x33, 0x33), 0.6, 12, 12};

    ExitButtonSkin() : EmbeddedPictureSkin(QStringLiteral("quickstart_exit"), {128, 128}, true) {}

    void paint(QPainter &painter, const SkinnedButton &host, QSizeF size) const override;

private:
    // The picture's silhouette in the shadow colour, blurred, at device size.
    QPixmap shadow(QSize deviceSize, qreal blur) const;
};
