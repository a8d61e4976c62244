#pragma once

#include "views/skins/buttons/StateArtButtonSkin.h"

// The settings button: the "setting" drawings, 32 × 32.
class SettingsButtonSkinDeclare : public StateArtButtonSkin
{
public:
    SettingsButtonSkinDeclare() : StateArtButtonSkin(QStringLiteral("setting")) {}
};
