#pragma once

#include <QPixmap>

class QPainter;
class QRectF;
class VectorArt;

// Pictures of vector art for the UI kit's widgets, drawn once per art, size
// and pixel ratio and kept in Qt's pixmap cache. Every widget of the kit
// draws its art through here, so the art is read and rasterised in one place.
class ComponentArt
{
public:
    ComponentArt() = delete;

    // The art stretched over a picture of `size` logical pixels at the ratio.
    static QPixmap pixmap(const VectorArt &art, QSize size, qreal devicePixelRatio = 1);
    // Draws the art stretched over `target`, sharp at the painter's pixel ratio.
    static void draw(QPainter &painter, const VectorArt &art, const QRectF &target);
};
