/*
 * Hands the base class this pool's own emitter configuration and texture; loading, lending and
 * reuse are inherited.
 */
#include "views/board/WordLastSymbol_ParticlesAnimationHelper.h"

WordLastSymbol_ParticlesAnimationHelper::WordLastSymbol_ParticlesAnimationHelper()
    : ParticlesAnimationHelper(WordLastSymbol_ParticlesAnimationHelper_particleInitValues,
                               WordLastSymbol_ParticlesAnimationHelper_particleTextureClass)
{
}
