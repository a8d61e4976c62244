#pragma once

#include "views/skins/buttons/StateArtButtonSkin.h"

// A help button: the "help" drawings, 32 × 32.
class HelpButtonSkin : public StateArtButtonSkin
{
public:
    HelpButtonSkin() : StateArtButtonSkin(QStringLiteral("help")) {}
};
