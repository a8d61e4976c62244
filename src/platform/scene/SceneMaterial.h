#pragma once

#include "platform/scene/SceneTexture.h"

// A material binds one texture and carries its own alpha, so quads that share
// a texture fade on their own.
class SceneMaterial
{
public:
    explicit SceneMaterial(SceneTexturePtr texture, bool premultipliedAlpha = false, bool alphaBlending = true)
        : m_texture(std::move(texture)), m_premultipliedAlpha(premultipliedAlpha), m_alphaBlending(alphaBlending) {}

    const SceneTexturePtr &texture() const { return m_texture; }
    qreal alpha() const { return m_alpha; }
    void setAlpha(qreal alpha) { m_alpha = alpha; }
    bool premultipliedAlpha() const { return m_premultipliedAlpha; }
    // Without blending the quad replaces what lies beneath it.
    bool alphaBlending() const { return m_alphaBlending; }

private:
    SceneTexturePtr m_texture;
    qreal m_alpha = 1;
    bool m_premultipliedAlpha;
    bool m_alphaBlending;
};

using SceneMaterialPtr = std::shared_ptr<SceneMaterial>;
