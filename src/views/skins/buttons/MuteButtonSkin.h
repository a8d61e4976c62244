#pragma once

#include "views/skins/buttons/CheckBoxArtSkin.h"

// The mute box: the "mute_btn" drawings, whose ticked ("on") pieces stand for
// muted sound, drawn at most imageSize across.
class MuteButtonSkin : public CheckBoxArtSkin
{
public:
    // Class-level: shared by every mute box.
    static inline qreal imageSize = 77;

    MuteButtonSkin() : CheckBoxArtSkin(QStringLiteral("mute_btn"), &imageSize) {}
};
