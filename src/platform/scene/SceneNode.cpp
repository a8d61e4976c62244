/*
 * Keeps parent and child links in step at both ends, whichever node dies first.
 */
#include "platform/scene/SceneNode.h"

#include <algorithm>

SceneNode::~SceneNode()
{
    if (m_parent)
        m_parent->removeChild(this);
    for (SceneNode *child : m_children)
        child->m_parent = nullptr;
}

void SceneNode::addChild(SceneNode *child)
{
    if (!child || child == this)
        return;
    // A node has one parent at most; without this the old one would keep a stale pointer.
    if (child->m_parent)
        child->m_parent->removeChild(child);
    child->m_parent = this;
    m_children.push_back(child);
}

void SceneNode::removeChild(SceneNode *child)
{
    auto it = std::find(m_children.begin(), m_children.end(), child);
    if (it == m_children.end())
        return;
    m_children.erase(it);
    child->m_parent = nullptr;
}
