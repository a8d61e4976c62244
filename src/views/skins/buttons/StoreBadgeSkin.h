#pragma once

#include "views/skins/buttons/EmbeddedPictureSkin.h"

// A store badge of the navigation bar: one of our badge pictures, 200 × 64,
// shaded while pressed.
class StoreBadgeSkin : public EmbeddedPictureSkin
{
public:
    static constexpr QSizeF SIZE{200, 64};
    static inline const QString APP_STORE = QStringLiteral("appstore_badge");
    static inline const QString GOOGLE_PLAY = QStringLiteral("googleplay_badge");

    explicit StoreBadgeSkin(const QString &picture) : EmbeddedPictureSkin(picture, SIZE, true) {}
};
