#pragma once

#include "platform/skins/ButtonSkin.h"

// A check box drawn from an art set: "_off_…" pieces while unticked, "_on_…"
// while ticked, each in "_up", "_selected" (over) and "_down". Disabled, the
// box keeps showing its value in the "_up" piece at half alpha, so the player
// still sees whether it is ticked. The drawing is fitted, square and centred,
// at most imageSide() across when the skin has one.
class CheckBoxArtSkin : public ButtonSkin
{
public:
    const QString &artSet() const { return m_artSet; }
    QString currentArt() const;
    QRectF artRect(QSizeF size) const;

    QSizeF measure(const SkinnedButton &) const override { return {32, 32}; }
    void paint(QPainter &painter, const SkinnedButton &host, QSizeF size) const override;
    QPainterPath focusShape(QSizeF size) const override;

protected:
    explicit CheckBoxArtSkin(const QString &artSet) : m_artSet(artSet) {}
    virtual qreal imageSide() const { return 0; }

private:
    QString m_artSet;
};
