#pragma once

#include "views/skins/buttons/CheckBoxArtSkin.h"

// The mute box: the "mute_btn" drawings, whose ticked ("on") pieces stand for
// muted sound, drawn at most imageSize across (shared by every mute box).
class MuteButtonSkin : public CheckBoxArtSkin
{
public:
    MuteButtonSkin() : CheckBoxArtSkin(QStringLiteral("mute_btn")) {}

    static qreal imageSize() { return s_imageSize; }
    static void setImageSize(qreal size) { s_imageSize = size; }

protected:
    qreal imageSide() const override { return s_imageSize; }

private:
    static inline qreal s_imageSize = 77;
};
