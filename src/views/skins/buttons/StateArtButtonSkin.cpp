#include "views/skins/buttons/StateArtButtonSkin.h"

QPainterPath StateArtButtonSkin::focusShape(QSizeF size) const
{
    QPainterPath shape;
    shape.addEllipse(artRect(size).adjusted(1, 1, -1, -1));
    return shape;
}
