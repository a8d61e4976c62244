#include "views/skins/buttons/CheckBoxArtSkin.h"

QString CheckBoxArtSkin::currentArt() const
{
    const QString value = SkinState::isSelected(currentState()) ? QStringLiteral("_on") : QStringLiteral("_off");
    return artSet() + value + lookEnding();
}

QPainterPath CheckBoxArtSkin::focusShape(QSizeF size) const
{
    QPainterPath shape;
    const QRectF art = artRect(size).adjusted(1, 1, -1, -1);
    shape.addRoundedRect(art, art.width() / 5, art.height() / 5);
    return shape;
}
