#pragma once

#include "views/skins/buttons/EmbeddedPictureSkin.h"

// A store badge or link picture of the options screen at its art's own size,
// shaded while pressed.
class BadgeButtonSkin : public EmbeddedPictureSkin
{
public:
    explicit BadgeButtonSkin(const QString &picture) : EmbeddedPictureSkin(picture, {}, true) {}
};
