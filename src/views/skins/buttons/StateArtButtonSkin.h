#pragma once

#include "platform/skins/ButtonSkin.h"

// A button without a label that shows one drawing for each state: the art
// set's "_up" piece in "up" and "disabled" (at half alpha), "_selected" in
// "over" and "_down" in "down". The drawing is fitted, square and centred,
// into the skin, at most imageSize() across when the skin has one.
class StateArtButtonSkin : public ButtonSkin
{
public:
    const QString &artSet() const { return m_artSet; }
    // The key of the piece the current state shows.
    QString currentArt() const;
    QRectF artRect(QSizeF size) const;

    QSizeF measure(const SkinnedButton &host) const override;
    void paint(QPainter &painter, const SkinnedButton &host, QSizeF size) const override;
    QPainterPath focusShape(QSizeF size) const override;

protected:
    explicit StateArtButtonSkin(const QString &artSet, qreal side = 32) : m_artSet(artSet), m_side(side) {}
    // The largest side of the drawing; none (0) by default.
    virtual qreal imageSide() const { return 0; }

private:
    QString m_artSet;
    qreal m_side;
};
