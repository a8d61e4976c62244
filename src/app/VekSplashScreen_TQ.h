#pragma once

#include "app/SplashImageSet.h"

#include <QSize>

// The game's splash pictures: one artwork, drawn at the five sizes of the
// image set (1024x768, 640x960, 720x480, 640x1136 and 480x320).
class VekSplashScreen_TQ : public SplashImageSet
{
public:
    VekSplashScreen_TQ();
    QImage picture(const QString &picture) const override;

    static QSize sizeOf(const QString &picture);
};
