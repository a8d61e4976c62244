#pragma once

#include "views/skins/buttons/StateArtButtonSkin.h"

// The home button: the "home_btn" drawings, 32 × 32, drawn at most imageSize across
// (shared by every such button; read at each paint).
class HomeButtonSkin : public StateArtButtonSkin
{
public:
    HomeButtonSkin() : StateArtButtonSkin(QStringLiteral("home_btn")) {}

    static qreal imageSize() { return s_imageSize; }
    static void setImageSize(qreal size) { s_imageSize = size; }

protected:
    qreal imageSide() const override { return s_imageSize; }

private:
    static inline qreal s_imageSize = 100;
};
