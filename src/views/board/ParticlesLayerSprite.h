#pragma once

#include "platform/Clock.h"
#include "platform/scene/Sprite2D.h"
#include "views/board/ParticlesAnimationHelper.h"
#include "views/board/WordLastSymbol_ParticlesAnimationHelper.h"

#include <QHash>

class ParticleLayer;

// The root of the board's particle layer, with the explosion pool and the
// last-word pool. The last root made is the instance.
class ParticlesLayerSprite : public Sprite2D
{
public:
    static constexpr int NUMBER_OF_PARTICLES_TO_PRELOAD = 5;
    static constexpr int WORD_LAST_SYMBOL_ANIMATION_NUMBER_OF_PARTICLES_TO_PRELOAD = 1;
    static constexpr qint64 REMOVE_PARTICLE_ANIMATION_EFFECT_DURATION = 1000;
    static constexpr qint64 REMOVE_PARTICLE_ANIMATION_EFFECT_DELAY = 1000;

    explicit ParticlesLayerSprite(ParticleLayer &layer);
    ~ParticlesLayerSprite() override;

    static ParticlesLayerSprite *getInstance() { return s_instance; }

    // An explosion that shows at (x, y) in layer pixels and fades out after 1 s.
    ParticleSystem *addParticle(qreal x, qreal y, int scale = 1);

    WordLastSymbol_ParticlesAnimationHelper lastWordSymbolParticlesHelper;
    qreal particleInitialScale = 0.31;

    // Puts a burst on the layer and its clock; `fadeMs` after `delayMs` it is
    // taken off again and handed back to `pool`.
    void launch(ParticleSystem *system, ParticlesAnimationHelper &pool, int index, qint64 delayMs, qint64 fadeMs);

    // Takes every burst off the layer and back to its pool, at once.
    void recallAll();
    int activeCount() const { return int(m_active.size()); }
    const ParticlesAnimationHelper &explosionPool() const { return m_explosions; }

private:
    void finish(ParticleSystem *system);

    ParticleLayer &m_layer;
    ParticlesAnimationHelper m_explosions;
    struct Active {
        ParticlesAnimationHelper *pool;
        Clock::CallId fade;
    };
    QHash<ParticleSystem *, Active> m_active;
    static inline ParticlesLayerSprite *s_instance = nullptr;
};
