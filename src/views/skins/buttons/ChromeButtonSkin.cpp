/*
 * Stretches the shared up or down picture over the button while its corners keep their size.
 */
#include "views/skins/buttons/ChromeButtonSkin.h"

#include "views/skins/embeds/ChromeButtonSkinEmbeds.h"

#include <QPainter>
#include <qdrawutil.h>

// The up picture gives the size in both states, so pressing does not change it.
QSizeF ChromeButtonSkin::pictureSize() const { return ChromeButtonSkinEmbeds::upImg.size(); }

void ChromeButtonSkin::paintPicture(QPainter &painter, const QRectF &target) const
{
    const QImage &picture = showsPressedPicture() ? ChromeButtonSkinEmbeds::downImg : ChromeButtonSkinEmbeds::upImg;
    if (picture.isNull())
        return;
    // The border drawing takes whole pixels, so the slice is rounded here.
    const QMargins corners = PICTURE_SLICE.toMargins();
    qDrawBorderPixmap(&painter, target.toRect(), corners, QPixmap::fromImage(picture));
}
