#pragma once

#include "views/skins/buttons/StateArtButtonSkin.h"

// The trash (delete) button: the "trash" drawings, 32 × 32.
class TrashButtonSkin : public StateArtButtonSkin
{
public:
    TrashButtonSkin() : StateArtButtonSkin(QStringLiteral("trash")) {}
};
