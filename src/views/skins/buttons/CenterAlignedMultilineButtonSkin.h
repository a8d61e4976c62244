#pragma once

#include "ui/skins/buttons/MultilineButtonSkin.h"

// MultilineButtonSkin with a top padding of 50: its label sits lower.
class CenterAlignedMultilineButtonSkin : public MultilineButtonSkin
{
public:
    CenterAlignedMultilineButtonSkin() : MultilineButtonSkin(50) {}
};
