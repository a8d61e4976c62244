/*
 * Keeps an image of the board scene current by redrawing only what differs. render() records the
 * bounds and look of each item under its quad's serial, compares them with the previous call's
 * snapshot and gathers a dirty region. That region is cleared to black and redrawn in list order.
 */
#include "platform/scene/SceneFrame.h"

#include <QPainter>

const QImage &SceneFrame::render(const BoardScene &scene, qreal devicePixelRatio)
{
    const QSize size = scene.viewSize() * devicePixelRatio;
    // A new buffer holds no earlier drawing, so the snapshot cannot be relied on and everything is
    // repainted.
    if (m_image.size() != size || m_image.devicePixelRatio() != devicePixelRatio) {
        m_image = QImage(size, QImage::Format_ARGB32_Premultiplied);
        m_image.setDevicePixelRatio(devicePixelRatio);
        m_repaintAll = true;
    }
    const bool fresh = m_repaintAll;
    m_repaintAll = false;

    const auto items = scene.drawList();
    QHash<quint64, Drawn> now;
    now.reserve(int(items.size()));
    QRegion dirty = fresh ? QRegion(QRect(QPoint(), size)) : QRegion();
    std::vector<QRect> bounds;
    bounds.reserve(items.size());
    for (const auto &item : items) {
        bounds.push_back(BoardScene::blitBounds(item, devicePixelRatio));
        const Drawn d{bounds.back(), item.z, item.alpha, item.texture, item.blending};
        now.insert(item.quad->serial(), d);
        if (fresh)
            continue;
        auto was = m_snapshot.constFind(item.quad->serial());
        if (was == m_snapshot.constEnd()) {
            dirty += d.rect;
        } else if (!(*was == d)) {
            dirty += d.rect;
            // The old place needs repainting too, or a moved quad would leave its picture behind.
            dirty += was->rect;
        }
    }
    if (!fresh) {
        // Quads gone from the list are found only by going through the old snapshot.
        for (auto it = m_snapshot.cbegin(); it != m_snapshot.cend(); ++it) {
            if (!now.contains(it.key()))
                dirty += it->rect;
        }
    }
    m_snapshot = std::move(now);
    dirty &= QRect(QPoint(), size);
    // Many small pieces cost more in clipping than they save in pixels.
    if (dirty.rectCount() > 12)
        dirty = dirty.boundingRect();
    m_lastRepaint = dirty;
    if (dirty.isEmpty())
        return m_image;

    QPainter painter(&m_image);
    // Cancels the image's own ratio, so the painter works in target pixels like the bounds.
    painter.scale(1 / devicePixelRatio, 1 / devicePixelRatio);
    for (const QRect &area : dirty) {
        painter.setClipRect(area);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.setOpacity(1);
        painter.fillRect(area, Qt::black);
        for (size_t i = 0; i < items.size(); ++i) {
            if (bounds[i].intersects(area))
                BoardScene::blitItem(painter, items[i], devicePixelRatio);
        }
    }
    return m_image;
}
