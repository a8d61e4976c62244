/*
 * Turns the skin's state into an art key and draws that piece in a centred square. artRect places
 * both the drawing and the focus ellipse, so the two stay aligned at any size.
 */
#include "views/skins/buttons/StateArtButtonSkin.h"

#include "platform/SvgArtCache.h"

#include <algorithm>

QString StateArtButtonSkin::currentArt() const
{
    const QString state = SkinState::base(currentState());
    if (state == SkinState::DOWN)
        return m_artSet + QStringLiteral("_down");
    if (state == SkinState::OVER)
        return m_artSet + QStringLiteral("_selected");
    return m_artSet + QStringLiteral("_up");
}

QRectF StateArtButtonSkin::artRect(QSizeF size) const
{
    qreal side = std::min(size.width(), size.height());
    // A cap of 0 means none. At 120 × 80 with a cap of 77 the side is 77 and the square starts at
    // (21.5, 1.5).
    if (imageSide() > 0)
        side = std::min(side, imageSide());
    return {(size.width() - side) / 2, (size.height() - side) / 2, side, side};
}

QSizeF StateArtButtonSkin::measure(const SkinnedButton &) const { return {m_side, m_side}; }

void StateArtButtonSkin::paint(QPainter &painter, const SkinnedButton &, QSizeF size) const
{
    // Each piece is read and drawn the first time a state shows it.
    SvgArtCache::instance().paint(painter, currentArt(), artRect(size));
}

QPainterPath StateArtButtonSkin::focusShape(QSizeF size) const
{
    QPainterPath shape;
    shape.addEllipse(artRect(size).adjusted(1, 1, -1, -1));
    return shape;
}
