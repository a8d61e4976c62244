#pragma once

#include "views/skins/buttons/CheckBoxArtSkin.h"

// The tick box of list rows: the "checkbox" drawings, 32 × 32.
class ListCheckboxSkin : public CheckBoxArtSkin
{
public:
    ListCheckboxSkin() : CheckBoxArtSkin(QStringLiteral("checkbox")) {}
};
