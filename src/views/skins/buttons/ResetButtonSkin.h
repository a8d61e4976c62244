#pragma once

#include "views/skins/buttons/StateArtButtonSkin.h"

// The reset button: the "Reset_btn" drawings, 32 × 32.
class ResetButtonSkin : public StateArtButtonSkin
{
public:
    ResetButtonSkin() : StateArtButtonSkin(QStringLiteral("Reset_btn")) {}
};
