/*
 * Renders two SVG resources into static images, which stay null until initializeBitmapData has
 * run.
 */
#include "views/skins/embeds/ChromeButtonSkinEmbeds.h"

#include <QPainter>
#include <QSvgRenderer>

QImage ChromeButtonSkinEmbeds::upImg;
QImage ChromeButtonSkinEmbeds::downImg;

namespace {

QImage render(const QString &resource)
{
    QSvgRenderer art(resource);
    QImage image(art.defaultSize(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, which would show through wherever the art is transparent.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    art.render(&painter);
    return image;
}

} // namespace

void ChromeButtonSkinEmbeds::initializeBitmapData()
{
    upImg = render(upImgClass);
    downImg = render(downImgClass);
}
