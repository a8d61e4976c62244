#pragma once

#include "views/skins/buttons/PictureButtonSkin.h"

// The shared chrome pictures (ChromeButtonSkinEmbeds) under a one-line label.
class ChromeButtonSkin : public PictureButtonSkin
{
public:
    ChromeButtonSkin() = default;

protected:
    QSizeF pictureSize() const override;
    void paintPicture(QPainter &painter, const QRectF &target) const override;
};
