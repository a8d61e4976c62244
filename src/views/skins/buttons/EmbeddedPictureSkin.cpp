/*
 * Sizes a button by its picture and paints that picture over the whole skin.
 */
#include "views/skins/buttons/EmbeddedPictureSkin.h"

#include "platform/SvgArtCache.h"

QSizeF EmbeddedPictureSkin::measure(const SkinnedButton &) const
{
    // An empty size, as BadgeButtonSkin passes, stands for the art's own.
    return m_size.isEmpty() ? SvgArtCache::instance().viewSize(m_picture) : m_size;
}

void EmbeddedPictureSkin::paint(QPainter &painter, const SkinnedButton &, QSizeF size) const
{
    SvgArtCache::instance().paint(painter, m_picture, QRectF(QPointF(0, 0), size),
                                  showsPressedLook() ? PRESSED_SHADE : QColor());
}
