/*
 * Links sprites into a tree and paints it depth first, each sprite beneath its children, with
 * alpha and scale multiplying on the way down.
 */
#include "platform/scene/Sprite2D.h"

#include <algorithm>

Sprite2D::~Sprite2D()
{
    removeFromParent();
    for (Sprite2D *child : m_children)
        child->m_parent = nullptr;
}

void Sprite2D::addChild(Sprite2D *child) { addChildAt(child, int(m_children.size())); }

void Sprite2D::addChildAt(Sprite2D *child, int index)
{
    if (!child || child == this)
        return;
    // Detaching comes first, so the index counts the remaining children: moving a in a, b, c to 2
    // gives b, c, a.
    child->removeFromParent();
    child->m_parent = this;
    // Appending a child already here passes an index one too high after the removal, which the
    // clamp corrects.
    index = std::clamp(index, 0, int(m_children.size()));
    m_children.insert(m_children.begin() + index, child);
}

void Sprite2D::removeChild(Sprite2D *child)
{
    auto it = std::find(m_children.begin(), m_children.end(), child);
    if (it == m_children.end())
        return;
    m_children.erase(it);
    child->m_parent = nullptr;
}

void Sprite2D::removeFromParent()
{
    if (m_parent)
        m_parent->removeChild(this);
}

void Sprite2D::paint(QPainter &painter) const
{
    if (m_alpha <= 0)
        return;
    painter.save();
    painter.setOpacity(painter.opacity() * m_alpha);
    painter.scale(m_scale, m_scale);
    paintSelf(painter);
    for (const Sprite2D *child : m_children)
        child->paint(painter);
    painter.restore();
}
