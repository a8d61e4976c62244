/*
 * Puts the art key together from the set's name, the ticked value and the pointer state, and draws
 * that piece as a centred square. Painting and the focus outline both go through artRect(), so the
 * outline follows the box at any skin size.
 */
#include "views/skins/buttons/CheckBoxArtSkin.h"

#include "platform/SvgArtCache.h"

#include <algorithm>

QString CheckBoxArtSkin::currentArt() const
{
    const QString value = SkinState::isSelected(currentState()) ? QStringLiteral("_on") : QStringLiteral("_off");
    const QString state = SkinState::base(currentState());
    QString look = QStringLiteral("_up");
    if (state == SkinState::DOWN)
        look = QStringLiteral("_down");
    else if (state == SkinState::OVER)
        look = QStringLiteral("_selected");
    // A ticked, pressed box of a set "box" gives "box_on_down".
    return m_artSet + value + look;
}

QRectF CheckBoxArtSkin::artRect(QSizeF size) const
{
    qreal side = std::min(size.width(), size.height());
    // 0, the default, means no limit.
    if (imageSide() > 0)
        side = std::min(side, imageSide());
    return {(size.width() - side) / 2, (size.height() - side) / 2, side, side};
}

void CheckBoxArtSkin::paint(QPainter &painter, const SkinnedButton &, QSizeF size) const
{
    SvgArtCache::instance().paint(painter, currentArt(), artRect(size));
}

QPainterPath CheckBoxArtSkin::focusShape(QSizeF size) const
{
    QPainterPath shape;
    // Drawn 1 px inside the art: a box of 32 gives an outline of 30 with corners of 6.
    const QRectF art = artRect(size).adjusted(1, 1, -1, -1);
    shape.addRoundedRect(art, art.width() / 5, art.height() / 5);
    return shape;
}
