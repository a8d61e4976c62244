#pragma once

#include "views/skins/buttons/EmbeddedPictureSkin.h"

// The picture "fullscreenicon" at its own size, shaded while pressed.
class FullscreenButtonSkin : public EmbeddedPictureSkin
{
public:
    FullscreenButtonSkin() : EmbeddedPictureSkin(QStringLiteral("fullscreenicon"), {}, true) {}
};
