#pragma once

#include "views/skins/buttons/ArtPieceSkin.h"

// A button without a label that shows one drawing for each state: the art
// set's "_up" piece in "up" and "disabled" (at half alpha), "_selected" in
// "over" and "_down" in "down".
class StateArtButtonSkin : public ArtPieceSkin
{
public:
    QString currentArt() const override { return artSet() + lookEnding(); }
    QSizeF measure(const SkinnedButton &) const override { return {m_side, m_side}; }
    QPainterPath focusShape(QSizeF size) const override;

protected:
    explicit StateArtButtonSkin(const QString &artSet, qreal side = 32, const qreal *imageSize = nullptr)
        : ArtPieceSkin(artSet, imageSize), m_side(side)
    {
    }

private:
    qreal m_side;
};
