#pragma once

#include <QHash>
#include <QImage>
#include <QPoint>
#include <memory>

// A texture of the board scene: a premultiplied ARGB image. Drawn as is on the
// GPU surface; the raster path keeps scaled copies per drawn size, cropped to
// their visible pixels, so a frame blits instead of scaling.
class SceneTexture
{
public:
    explicit SceneTexture(QImage image);

    const QImage &image() const { return m_image; }
    int width() const { return m_image.width(); }
    int height() const { return m_image.height(); }

    // Frees the pixels; a released texture draws nothing.
    void release();
    bool isReleased() const { return m_image.isNull(); }

    struct Sprite {
        QImage image;
        QPoint offset; // of the cropped image within the scaled size
    };
    const Sprite &sprite(QSize size) const;

    // Textures and scaled sprites made since the start of the process, for
    // checking that nothing is made twice.
    static int texturesMade() { return s_texturesMade; }
    static int spritesMade() { return s_spritesMade; }

private:
    QImage m_image;
    mutable QHash<quint64, Sprite> m_sprites;
    static inline int s_texturesMade = 0;
    static inline int s_spritesMade = 0;
};

using SceneTexturePtr = std::shared_ptr<SceneTexture>;
