#pragma once

#include <QtGlobal>
#include <vector>

class SceneQuad;

// A container node of the board scene: it holds quads and other nodes and
// moves them together. Nodes do not own each other; each node's owner keeps
// it, and a node that dies leaves its parent and frees its children.
class SceneNode
{
public:
    SceneNode() = default;
    SceneNode(const SceneNode &) = delete;
    SceneNode &operator=(const SceneNode &) = delete;
    virtual ~SceneNode();

    void addChild(SceneNode *child);
    void removeChild(SceneNode *child);
    SceneNode *parent() const { return m_parent; }
    const std::vector<SceneNode *> &children() const { return m_children; }

    qreal x() const { return m_x; }
    qreal y() const { return m_y; }
    // Depth: a smaller z is drawn in front of a larger one.
    qreal z() const { return m_z; }
    void setX(qreal x) { m_x = x; }
    void setY(qreal y) { m_y = y; }
    void setZ(qreal z) { m_z = z; }
    void setPosition(qreal x, qreal y, qreal z) { m_x = x; m_y = y; m_z = z; }
    qreal scaleX() const { return m_scaleX; }
    qreal scaleY() const { return m_scaleY; }
    void setScale(qreal sx, qreal sy) { m_scaleX = sx; m_scaleY = sy; }
    bool isVisible() const { return m_visible; }
    void setVisible(bool visible) { m_visible = visible; }

    virtual SceneQuad *asQuad() { return nullptr; }

private:
    SceneNode *m_parent = nullptr;
    std::vector<SceneNode *> m_children;
    qreal m_x = 0, m_y = 0, m_z = 0;
    qreal m_scaleX = 1, m_scaleY = 1;
    bool m_visible = true;
};
