#pragma once

#include <QPainter>
#include <vector>

// A display object of the 2D particle layer: a container with an alpha and a
// scale, drawn children first to last. Like scene nodes, sprites do not own
// each other.
class Sprite2D
{
public:
    Sprite2D() = default;
    Sprite2D(const Sprite2D &) = delete;
    Sprite2D &operator=(const Sprite2D &) = delete;
    virtual ~Sprite2D();

    void addChild(Sprite2D *child);
    void addChildAt(Sprite2D *child, int index);
    void removeChild(Sprite2D *child);
    void removeFromParent();
    Sprite2D *parent() const { return m_parent; }
    const std::vector<Sprite2D *> &children() const { return m_children; }

    qreal alpha() const { return m_alpha; }
    void setAlpha(qreal alpha) { m_alpha = alpha; }
    qreal scale() const { return m_scale; }
    void setScale(qreal scale) { m_scale = scale; }

    void paint(QPainter &painter) const;

protected:
    virtual void paintSelf(QPainter &) const {}

private:
    Sprite2D *m_parent = nullptr;
    std::vector<Sprite2D *> m_children;
    qreal m_alpha = 1;
    qreal m_scale = 1;
};
