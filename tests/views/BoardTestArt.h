#pragma once

#include "platform/DeviceProfile.h"
#include "utils/DeviceMetricsHelper.h"
#include "views/board/BitmapTextureCache.h"
#include "views/board/Coin.h"
#include "views/board/CoinStack.h"
#include "views/board/CoinPool.h"
#include "views/board/ZaviruDorIroz3O.h"

#include <QPainter>

// Plain stand-ins for the start-up coin pictures: 256-pixel squares holding a
// flat coin (85/168 as high as wide) in one colour, so pictures of the board
// can be checked by colour.
namespace BoardTestArt {

inline QImage coinPicture(QColor fill, QColor edge, qreal inset = 8)
{
    QImage image(256, 256, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = 256 - 2 * inset, h = w * 85 / 168;
    p.setPen(QPen(edge, 6));
    p.setBrush(fill);
    p.drawEllipse(QRectF(inset, 128 - h / 2, w, h));
    return image;
}

inline QImage ringPicture(QColor color)
{
    QImage image(256, 256, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = 244, h = w * 85 / 168;
    p.setPen(QPen(color, 5));
    p.drawEllipse(QRectF(6, 128 - h / 2, w, h));
    return image;
}

inline const QColor kBody{0xE8, 0xD9, 0xB0};
inline const QColor kLucky{0x40, 0xC0, 0x40};
inline const QColor kBackground{0x20, 0x30, 0x70};

// The device the layout examples are worked for: a 320-dpi desktop.
inline void useDevice(int dpi = 320, QSize resolution = {1280, 800})
{
    DeviceProfile profile;
    profile.os = QStringLiteral("Linux");
    profile.dpi = dpi;
    profile.resolution = resolution;
    DeviceProfile::setOverride(profile);
    DeviceMetricsHelper::reset();
}

// Puts the coin, ring, shadow and background pictures in the texture cache,
// as start-up does.
inline void install()
{
    auto &cache = BitmapTextureCache::instance();
    cache.addSquareTexture(QStringLiteral("coins/error_highlight"), ringPicture(QColor(230, 30, 30)));
    Coin::errorHighlightTextureName = QStringLiteral("coins/error_highlight");
    cache.addSquareTexture(QStringLiteral("coins/highlight"), ringPicture(QColor(90, 70, 30)));
    Coin::highlightTextureName = QStringLiteral("coins/highlight");
    cache.addSquareTexture(QStringLiteral("coins/selected_highlight"), ringPicture(QColor(250, 220, 40)));
    Coin::selectedHighlightTextureName = QStringLiteral("coins/selected_highlight");
    QImage shadow = coinPicture(QColor(0, 0, 0, 110), QColor(0, 0, 0, 0), 2);
    cache.addSquareTexture(QStringLiteral("coins/shadow"), shadow);
    Coin::shadowTextureName = QStringLiteral("coins/shadow");
    cache.addSquareTexture(QStringLiteral("coins.bone"), coinPicture(kBody, QColor(0x8A, 0x70, 0x40)));
    CoinPool::instance().changeCoinMaterial(QStringLiteral("coins.bone"));
    cache.addSquareTexture(QStringLiteral("coins.bonus"), coinPicture(kLucky, QColor(0x10, 0x60, 0x10)));
    cache.addSquareTexture(QStringLiteral("coins.lucky"), coinPicture(kLucky, QColor(0x10, 0x60, 0x10)));
    QImage background(128, 128, QImage::Format_ARGB32_Premultiplied);
    background.fill(kBackground);
    cache.addTexture(QStringLiteral("backgrounds.test"), background);
}

// The pictures, and the plain background behind every board.
inline void installWithBackground()
{
    install();
    ZaviruDorIroz3O::setSharedBackgroundMaterial(
        BitmapTextureCache::instance().getTextureMaterialByKey(QStringLiteral("backgrounds.test"), false, false));
}

// The stacks whose coin, left of the stack's centre in this picture of the
// board, is not near the colour the art gives it (lucky at 2,0, plain
// elsewhere); empty where every one is.
inline QStringList stacksOffColour(const ZaviruDorIroz3O &board, const QImage &picture)
{
    QStringList off;
    const qreal dpr = picture.devicePixelRatio();
    for (const auto &s : board.coinstacks()) {
        const QColor c = picture.pixelColor(QPointF(s->stackX() - 60, s->stackY()).toPoint() * dpr);
        const QColor body = s->coords() == QPoint(2, 0) ? kLucky : kBody;
        if (qAbs(c.red() - body.red()) + qAbs(c.green() - body.green()) + qAbs(c.blue() - body.blue()) >= 60)
            off << s->toString() + " " + c.name();
    }
    return off;
}

} // namespace BoardTestArt
