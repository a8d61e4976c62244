/*
 * Flattens the node tree into a list of quads in view pixels, sorted for painting, and draws
 * single items from it. Items hold plain pointers to quads and textures, so a list is valid only
 * while those live. blitBounds() and blitItem() share targetOf(), which keeps the reported bounds
 * equal to the drawn ones.
 */
#include "platform/scene/BoardScene.h"

#include <algorithm>

std::vector<BoardScene::DrawItem> BoardScene::drawList() const
{
    std::vector<DrawItem> items;
    collect(m_root, 0, 0, 0, 1, 1, items);
    // The sort must be stable, or quads of equal z would lose their tree order.
    std::stable_sort(items.begin(), items.end(), [](const DrawItem &a, const DrawItem &b) { return a.z > b.z; });
    return items;
}

void BoardScene::collect(const SceneNode &node, qreal ox, qreal oy, qreal oz, qreal sx, qreal sy,
                         std::vector<DrawItem> &out) const
{
    if (!node.isVisible())
        return;
    // A node's own scale affects its size and its children, not its position: under a parent at
    // 100 with scale 2, a child at 10 lands at 120.
    const qreal x = ox + node.x() * sx;
    const qreal y = oy + node.y() * sy;
    const qreal z = oz + node.z();
    const qreal nsx = sx * node.scaleX();
    const qreal nsy = sy * node.scaleY();
    if (auto *quad = const_cast<SceneNode &>(node).asQuad()) {
        const auto &material = quad->material();
        // A quad that fails this is not drawn, but its children are still visited.
        if (material && material->texture() && !material->texture()->isReleased() && material->alpha() > 0) {
            const qreal w = quad->width() * nsx;
            const qreal h = quad->height() * nsy;
            out.push_back({quad, QRectF(x - w / 2, y - h / 2, w, h), z, std::min<qreal>(1, material->alpha()),
                           material->texture().get(), material->alphaBlending()});
        }
    }
    for (const SceneNode *child : node.children())
        collect(*child, x, y, z, nsx, nsy, out);
}

namespace {
QRect targetOf(const BoardScene::DrawItem &item, qreal scale)
{
    // Size is rounded apart from position, so a moving quad asks for the same sprite size: 10.4
    // wide is 10 at every x.
    return QRect(qRound(item.rect.x() * scale), qRound(item.rect.y() * scale), qRound(item.rect.width() * scale),
                 qRound(item.rect.height() * scale));
}
} // namespace

QRect BoardScene::blitBounds(const DrawItem &item, qreal scale)
{
    const QRect target = targetOf(item, scale);
    const SceneTexture::Sprite &sprite = item.texture->sprite(target.size());
    return sprite.image.isNull() ? QRect() : QRect(target.topLeft() + sprite.offset, sprite.image.size());
}

void BoardScene::blitItem(QPainter &painter, const DrawItem &item, qreal scale)
{
    const QRect target = targetOf(item, scale);
    const SceneTexture::Sprite &sprite = item.texture->sprite(target.size());
    if (sprite.image.isNull())
        return;
    // Opacity and composition mode stay set on the painter after the call.
    painter.setOpacity(item.alpha);
    painter.setCompositionMode(item.blending ? QPainter::CompositionMode_SourceOver
                                             : QPainter::CompositionMode_Source);
    painter.drawImage(target.topLeft() + sprite.offset, sprite.image);
}
