#pragma once

#include "platform/skins/ButtonSkin.h"

// A skin that shows one piece of its art set at a time, fitted square and
// centred into the skin, at most the class-level image size across when the
// skin has one (read at each paint, so a change shows at the next one).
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
    explicit ArtPieceSkin(const QString &artSet, const qreal *imageSize = nullptr)
        : m_artSet(artSet), m_imageSize(imageSize)
    {
    }
    // "_up", "_selected" (over) or "_down" for the current state.
    QString lookEnding() const;

private:
    QString m_artSet;
    const qreal *m_imageSize;
};
