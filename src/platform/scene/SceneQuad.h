#pragma once

#include "platform/scene/SceneMaterial.h"
#include "platform/scene/SceneNode.h"

// A textured quad that always faces the camera, centred on its position.
class SceneQuad : public SceneNode
{
public:
    SceneQuad(qreal width, qreal height, SceneMaterialPtr material = {})
        : m_width(width), m_height(height), m_material(std::move(material)), m_serial(++s_serial) {}

    qreal width() const { return m_width; }
    qreal height() const { return m_height; }
    void setSize(qreal width, qreal height) { m_width = width; m_height = height; }
    const SceneMaterialPtr &material() const { return m_material; }
    void setMaterial(SceneMaterialPtr material) { m_material = std::move(material); }

    // Tells quads apart across frames even when an address is reused.
    quint64 serial() const { return m_serial; }

    SceneQuad *asQuad() override { return this; }

private:
    qreal m_width;
    qreal m_height;
    SceneMaterialPtr m_material;
    quint64 m_serial;
    static inline quint64 s_serial = 0;
};
