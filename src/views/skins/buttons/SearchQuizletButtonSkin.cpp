/*
 * Supplies the picture and content steps of the base skin: a nine-sliced picture, then a glass and
 * a label side by side. contentSize serves both measuring and placing, so the two agree.
 */
#include "views/skins/buttons/SearchQuizletButtonSkin.h"

#include "platform/SvgArtCache.h"
#include "platform/skins/SkinnedButton.h"

#include <QFontMetricsF>
#include <algorithm>

void SearchQuizletButtonSkin::paintPicture(QPainter &painter, const QRectF &target) const
{
    SvgArtCache::instance().paintNineSlice(painter, showsPressedPicture() ? DOWN_PICTURE : UP_PICTURE, target,
                                           PICTURE_SLICE);
}

QSizeF SearchQuizletButtonSkin::contentSize(const SkinnedButton &host) const
{
    const QSizeF label = labelSize(host.text(), host.font());
    return {GLASS_SIZE + (label.isEmpty() ? 0 : GAP + label.width()), std::max(GLASS_SIZE, label.height())};
}

void SearchQuizletButtonSkin::paintContent(QPainter &painter, const SkinnedButton &host, const QRectF &box) const
{
    // The group is centred as a whole: the glass, then the label.
    const QSizeF group = contentSize(host).boundedTo(box.size());
    // In a box 200 wide, a label 80 wide makes a group of 40 + 10 + 80 = 130, which starts 35 from
    // the box's left.
    const QRectF placed(box.center() - QPointF(group.width() / 2, group.height() / 2), group);
    const QRectF glass(placed.left(), placed.center().y() - GLASS_SIZE / 2, GLASS_SIZE, GLASS_SIZE);
    SvgArtCache::instance().paint(painter, GLASS, glass);
    // When the group was cut to the box, the label takes the whole loss and the glass keeps its
    // size.
    const QRectF label(glass.right() + GAP, placed.top(), placed.right() - glass.right() - GAP, placed.height());
    drawLabel(painter, label, host.text(), host.font(), host.textColor(), false);
}
