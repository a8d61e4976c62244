#pragma once

#include <QImage>
#include <QPoint>
#include <QRectF>

// Something that draws itself into a bitmap.
class IRenderable
{
public:
    virtual ~IRenderable() = default;
    virtual void Render(QImage &target, QPoint point, bool mergeAlpha = true) = 0;
    virtual QRectF bounds() const = 0;
};
