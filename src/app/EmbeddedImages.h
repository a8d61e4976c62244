#pragma once

#include <QString>

// Which splash picture the splash display chose; kept for whoever wants to
// show the same picture again.
struct EmbeddedImages
{
    static inline QString SPLASH_SCREEN_IMAGE_CLASS;
};
