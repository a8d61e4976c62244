/*
 * Sizes and paints a button in two layers, with the picture, and the content if need be, left to
 * subclasses through virtual calls. measure adds the padding that paint takes off again, so at its
 * measured size the content has the room it asked for.
 */
#include "views/skins/buttons/PictureButtonSkin.h"

#include "platform/skins/SkinnedButton.h"

QSizeF PictureButtonSkin::measure(const SkinnedButton &host) const
{
    const QSizeF content = contentSize(host);
    // Empty content gets no padding; a 100 × 20 label asks for 132 × 52.
    const QSizeF padded = content.isEmpty() ? content : content + QSizeF(2 * CONTENT_PADDING, 2 * CONTENT_PADDING);
    return padded.expandedTo(pictureSize()).expandedTo(minimumSize());
}

void PictureButtonSkin::paint(QPainter &painter, const SkinnedButton &host, QSizeF size) const
{
    const QRectF whole(QPointF(0, 0), size);
    paintPicture(painter, whole);
    const QMarginsF padding(CONTENT_PADDING, CONTENT_PADDING, CONTENT_PADDING, CONTENT_PADDING);
    paintContent(painter, host, whole.marginsRemoved(padding));
}

QSizeF PictureButtonSkin::contentSize(const SkinnedButton &host) const { return labelSize(host.text(), host.font()); }

void PictureButtonSkin::paintContent(QPainter &painter, const SkinnedButton &host, const QRectF &box) const
{
    drawLabel(painter, box, host.text(), host.font(), host.textColor(), wrapsLabel());
}
