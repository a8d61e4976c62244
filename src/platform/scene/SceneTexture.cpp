/*
 * Holds a texture's pixels and makes its scaled, cropped copies on first request, one per size.
 * release() drops both, after which sprite() yields empty images.
 */
#include "platform/scene/SceneTexture.h"

#include <QPainter>

SceneTexture::SceneTexture(QImage image)
    : m_image(image.convertToFormat(QImage::Format_ARGB32_Premultiplied))
{
    ++s_texturesMade;
}

void SceneTexture::release()
{
    m_image = QImage();
    m_sprites.clear();
}

namespace {

QRect visibleBounds(const QImage &image)
{
    // The bounds start inside out so that the first visible pixel sets all four; right stays -1 if
    // there is none.
    int left = image.width(), right = -1, top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) == 0)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace

const SceneTexture::Sprite &SceneTexture::sprite(QSize size) const
{
    // The inner cast keeps the sign bits of a negative width out of the key.
    const quint64 key = (quint64(quint32(size.width())) << 32) | quint32(size.height());
    auto it = m_sprites.find(key);
    if (it != m_sprites.end())
        return *it;
    ++s_spritesMade;
    Sprite s;
    if (!m_image.isNull() && !size.isEmpty()) {
        const QImage scaled = m_image.size() == size
            ? m_image
            : m_image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QRect bounds = visibleBounds(scaled);
        // If the first visible column is 10 and row 4, the crop must be drawn at (10, 4) within
        // the full size.
        s.offset = bounds.topLeft();
        s.image = bounds.isEmpty() ? QImage() : scaled.copy(bounds);
    }
    return *m_sprites.insert(key, std::move(s));
}
