/*
 * Keeps one process-wide table from key to shared texture. Pictures must be added before a
 * material is asked for under their key, since lookups throw rather than fall back.
 */
#include "views/board/BitmapTextureCache.h"

#include "assets/vector/VectorArt.h"
#include "views/board/ZaviruDorIroz3O.h"

#include <stdexcept>

BitmapTextureCache &BitmapTextureCache::instance()
{
    static BitmapTextureCache cache;
    return cache;
}

SceneTexturePtr BitmapTextureCache::store(const QString &key, const QImage &image)
{
    auto texture = std::make_shared<SceneTexture>(image);
    // Adding under a key already in use replaces the entry; holders of the earlier pointer keep
    // the earlier texture.
    m_textures.insert(key, texture);
    return texture;
}

SceneTexturePtr BitmapTextureCache::addTexture(const QString &key, const QImage &bitmap)
{
    return store(key, bitmap);
}

SceneTexturePtr BitmapTextureCache::addTexture(const QString &key, const VectorArt &art)
{
    const int side = ZaviruDorIroz3O::TEXTURE_UPSAMPLE_SIZE;
    // The square size is what stretches the art: its own proportions do not carry over to the
    // texture.
    return store(key, art.toImage(QSize(side, side)));
}

SceneTexturePtr BitmapTextureCache::getTextureByKey(const QString &key) const
{
    const auto it = m_textures.constFind(key);
    if (it == m_textures.constEnd())
        throw std::logic_error(("No texture with key:" + key).toStdString());
    return *it;
}

SceneMaterialPtr BitmapTextureCache::getTextureMaterialByKey(const QString &key, bool premultipliedAlpha,
                                                             bool alphaBlending) const
{
    // The texture is shared between calls, the material is not.
    return std::make_shared<SceneMaterial>(getTextureByKey(key), premultipliedAlpha, alphaBlending);
}
