#pragma once

#include "views/skins/buttons/StateArtButtonSkin.h"

// The home button: the "home_btn" drawings, 32 × 32, drawn at
// most imageSize across.
class HomeButtonSkin : public StateArtButtonSkin
{
public:
    // Class-level: shared by every such button.
    static inline qreal imageSize = 100;

    HomeButtonSkin() : StateArtButtonSkin(QStringLiteral("home_btn"), 32, &imageSize) {}
};
