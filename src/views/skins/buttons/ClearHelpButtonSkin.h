#pragma once

#include "views/skins/buttons/StateArtButtonSkin.h"

// The second help button: the "help_btn" drawings, 32 × 32, drawn at most imageSize across
// (shared by every such button; read at each paint).
class ClearHelpButtonSkin : public StateArtButtonSkin
{
public:
    ClearHelpButtonSkin() : StateArtButtonSkin(QStringLiteral("help_btn")) {}

    static qreal imageSize() { return s_imageSize; }
    static void setImageSize(qreal size) { s_imageSize = size; }

protected:
    qreal imageSide() const override { return s_imageSize; }

private:
    static inline qreal s_imageSize = 77;
};
