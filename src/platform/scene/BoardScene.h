#pragma once

#include "platform/scene/SceneNode.h"
#include "platform/scene/SceneQuad.h"

#include <QPainter>
#include <QRectF>
#include <QSize>
#include <vector>

// The 3D scene of the board: a root container of quads, seen through an
// orthographic camera in view pixels (x right, y down, origin top left), so
// world x and y are view pixels and z only orders the quads.
class BoardScene
{
public:
    SceneNode &root() { return m_root; }
    const SceneNode &root() const { return m_root; }

    QSize viewSize() const { return m_viewSize; }
    void setViewSize(QSize size) { m_viewSize = size; }

    // One quad as the camera sees it.
    struct DrawItem {
        const SceneQuad *quad = nullptr;
        QRectF rect;   // in view pixels
        qreal z = 0;
        qreal alpha = 1;
        const SceneTexture *texture = nullptr;
        bool blending = true;
    };
    // Every visible textured quad, back to front: larger z first, equal z in
    // tree order.
    std::vector<DrawItem> drawList() const;

    // Draws one quad from a copy of its texture scaled to the drawn size
    // (`scale` maps view pixels to target pixels).
    static void blitItem(QPainter &painter, const DrawItem &item, qreal scale);
    // Where blitItem puts visible pixels, in target pixels.
    static QRect blitBounds(const DrawItem &item, qreal scale);

private:
    void collect(const SceneNode &node, qreal ox, qreal oy, qreal oz, qreal sx, qreal sy,
                 std::vector<DrawItem> &out) const;
    SceneNode m_root;
    QSize m_viewSize;
};
