#pragma once

#include "views/skins/buttons/StateArtButtonSkin.h"

// The second help button: the "help_btn" drawings, 32 × 32, drawn at
// most imageSize across.
class ClearHelpButtonSkin : public StateArtButtonSkin
{
public:
    // Class-level: shared by every such button.
    static inline qreal imageSize = 77;

    ClearHelpButtonSkin() : StateArtButtonSkin(QStringLiteral("help_btn"), 32, &imageSize) {}
};
