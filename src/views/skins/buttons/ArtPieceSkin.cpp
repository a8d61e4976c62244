/*
 * Paints the piece that the subclass's currentArt() names, for which lookEnding() gives the
 * state's ending, as a centred square.
 */
#include "views/skins/buttons/ArtPieceSkin.h"

#include "platform/SvgArtCache.h"

#include <algorithm>

QRectF ArtPieceSkin::artRect(QSizeF size) const
{
    qreal side = std::min(size.width(), size.height());
    // The limit is held as a pointer, so the variable must outlive the skin; null sets no limit.
    if (m_imageSize)
        side = std::min(side, *m_imageSize);
    // A 100 × 60 skin with a limit of 40 gives a square of 40 at (30, 10).
    return {(size.width() - side) / 2, (size.height() - side) / 2, side, side};
}

void ArtPieceSkin::paint(QPainter &painter, const SkinnedButton &, QSizeF size) const
{
    SvgArtCache::instance().paint(painter, currentArt(), artRect(size));
}

QString ArtPieceSkin::lookEnding() const
{
    const QString state = SkinState::base(currentState());
    if (state == SkinState::DOWN)
        return QStringLiteral("_down");
    if (state == SkinState::OVER)
        return QStringLiteral("_selected");
    return QStringLiteral("_up");
}
