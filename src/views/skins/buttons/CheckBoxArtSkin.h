#pragma once

#include "views/skins/buttons/ArtPieceSkin.h"

// A check box drawn from an art set: "_off_…" pieces while unticked, "_on_…"
// while ticked, each in "_up", "_selected" (over) and "_down". Disabled, the
// box keeps showing its value in the "_up" piece at half alpha, so the player
// still sees whether it is ticked.
class CheckBoxArtSkin : public ArtPieceSkin
{
public:
    QString currentArt() const override;
    QSizeF measure(const SkinnedButton &) const override { return {32, 32}; }
    QPainterPath focusShape(QSizeF size) const override;

protected:
    explicit CheckBoxArtSkin(const QString &artSet, const qreal *imageSize = nullptr)
        : ArtPieceSkin(artSet, imageSize)
    {
    }
};
