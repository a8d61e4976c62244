/*
 * Puts pooled particle bursts on the layer and takes them off again. launch() adds a burst and
 * sets its fade on the layer's clock; the end of the fade, or recallAll(), leads to finish(),
 * which resets the burst and returns it to the pool recorded in m_active.
 */
#include "views/board/ParticlesLayerSprite.h"

#include "platform/scene/ParticleLayer.h"

ParticlesLayerSprite::ParticlesLayerSprite(ParticleLayer &layer) : m_layer(layer)
{
    s_instance = this;
    m_explosions.preloadParticless(NUMBER_OF_PARTICLES_TO_PRELOAD);
    lastWordSymbolParticlesHelper.preloadParticless(WORD_LAST_SYMBOL_ANIMATION_NUMBER_OF_PARTICLES_TO_PRELOAD);
}

ParticlesLayerSprite::~ParticlesLayerSprite()
{
    recallAll();
    if (s_instance == this)
        s_instance = nullptr;
}

ParticleSystem *ParticlesLayerSprite::addParticle(qreal x, qreal y, int scale)
{
    ParticleSystem *system = m_explosions.retrieveParticles();
    const qreal f = scale * particleInitialScale;
    system->setScale(f);
    // The scale applies to the emitter position too, so it is divided out: at a scale of 0.31, x =
    // 310 is stored as 1000 and shows at 310.
    system->setEmitterPosition(x / f, y / f);
    launch(system, m_explosions, int(children().size()), REMOVE_PARTICLE_ANIMATION_EFFECT_DELAY,
           REMOVE_PARTICLE_ANIMATION_EFFECT_DURATION);
    return system;
}

void ParticlesLayerSprite::launch(ParticleSystem *system, ParticlesAnimationHelper &pool, int index,
                                  qint64 delayMs, qint64 fadeMs)
{
    addChildAt(system, index);
    m_layer.add(system);
    system->start();
    const Clock::CallId fade = m_layer.clock().tween(
        fadeMs, [system](qreal p) { system->setAlpha(1 - p); }, [this, system] { finish(system); },
        QEasingCurve::Linear, delayMs);
    m_active.insert(system, {&pool, fade});
}

void ParticlesLayerSprite::finish(ParticleSystem *system)
{
    const auto it = m_active.constFind(system);
    if (it == m_active.constEnd())
        return;
    // Copied, because erasing the entry ends the reference.
    const Active active = *it;
    m_active.erase(it);
    m_layer.clock().cancel(active.fade);
    system->stop(true);
    m_layer.remove(system);
    system->removeFromParent();
    // The fade left it transparent or part way there; the next user needs it opaque.
    system->setAlpha(1);
    active.pool->returnParticlesInPool(system);
}

void ParticlesLayerSprite::recallAll()
{
    // keys() returns a copy, so finish() can erase entries during the loop.
    const auto systems = m_active.keys();
    for (ParticleSystem *system : systems)
        finish(system);
}
