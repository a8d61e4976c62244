#pragma once

#include "views/skins/buttons/EmbeddedPictureSkin.h"

// The tutorial's play-video picture, 200 × 123, the same in every state but
// disabled.
class PlayVideoButtonSkin : public EmbeddedPictureSkin
{
public:
    PlayVideoButtonSkin() : EmbeddedPictureSkin(QStringLiteral("quickstart_video_play_button_large"), {200, 123}, false)
    {
    }
};
