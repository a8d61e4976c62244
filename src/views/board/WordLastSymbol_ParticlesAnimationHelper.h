#pragma once

#include "views/board/ParticlesAnimationHelper.h"

// The pool of the bursts on a found term's last tile, on paying bonus tiles and
// on the round-end overlay.
class WordLastSymbol_ParticlesAnimationHelper : public ParticlesAnimationHelper
{
public:
    static inline const QString WordLastSymbol_ParticlesAnimationHelper_particleInitValues =
        QStringLiteral(":/resources/particles/WordLastSymbol_ParticlesAnimationHelper_particleInitValues.xml");
    static inline const QString WordLastSymbol_ParticlesAnimationHelper_particleTextureClass =
        QStringLiteral(":/resources/particles/WordLastSymbol_ParticlesAnimationHelper_particleTextureClass.svg");

    WordLastSymbol_ParticlesAnimationHelper();
};
