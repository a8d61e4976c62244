#pragma once

#include "platform/scene/SceneMaterial.h"

#include <QHash>
#include <QImage>
#include <QString>

class VectorArt;

// The board's fixed pictures (coin bodies, rings, shadow, backgrounds) by key.
// It owns the textures; every material it hands out is new and belongs to the
// caller, so each coin fades on its own alpha.
class BitmapTextureCache
{
public:
    static BitmapTextureCache &instance();

    // A bitmap becomes a texture unchanged.
    SceneTexturePtr addTexture(const QString &key, const QImage &bitmap);
    // Vector art is stretched over a 128×128 texture, whatever its own size.
    SceneTexturePtr addTexture(const QString &key, const VectorArt &art);
    SceneTexturePtr addSquareTexture(const QString &key, const QImage &bitmap) { return addTexture(key, bitmap); }

    bool textureExists(const QString &key) const { return m_textures.contains(key); }
    // Raises std::logic_error for a key without a texture.
    SceneTexturePtr getTextureByKey(const QString &key) const;
    SceneMaterialPtr getTextureMaterialByKey(const QString &key, bool premultipliedAlpha = false,
                                             bool alphaBlending = true) const;

private:
    BitmapTextureCache() = default;
    SceneTexturePtr store(const QString &key, const QImage &image);
    QHash<QString, SceneTexturePtr> m_textures;
};
