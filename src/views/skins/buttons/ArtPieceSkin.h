#pragma once

#include "platform/skins/ButtonSkin.h"

// A skin that shows one piece of its art set at a time, fitted square and
// centred into the skin, at most imageSide() across when the skin has one.
// Each piece is read and drawn the first time a state shows it.
class ArtPieceSkin : public ButtonSkin
{
public:
    const QString &artSet() const { return m_artSet; }
    // The key of the piece the current state shows.
    virtual QString currentArt() const = 0;
    QRectF artRect(QSizeF size) const;

    void paint(QPainter &painter, const SkinnedButton &host, QSizeF size) const override;

protected:
    explicit ArtPieceSkin(const QString &artSet) : m_artSet(artSet) {}
    // The largest side of the drawing; none (0) by default.
    virtual qreal imageSide() const { return 0; }
    // "_up", "_selected" (over) or "_down" for the current state.
    QString lookEnding() const;

private:
    QString m_artSet;
};
