#include "platform/scene/ParticleLayer.h"

#include <algorithm>

ParticleLayer::ParticleLayer() = default;

// The root goes first: taking its bursts off needs the clock and the list.
ParticleLayer::~ParticleLayer() { m_root.reset(); }

void ParticleLayer::add(IAnimatable2D *animatable)
{
    if (animatable && !contains(animatable))
        m_animatables.push_back(animatable);
}

void ParticleLayer::remove(IAnimatable2D *animatable)
{
    std::erase(m_animatables, animatable);
}

bool ParticleLayer::contains(const IAnimatable2D *animatable) const
{
    return std::find(m_animatables.begin(), m_animatables.end(), animatable) != m_animatables.end();
}

void ParticleLayer::nextFrame(qint64 elapsedMs)
{
    if (m_clock.isPaused() || elapsedMs <= 0)
        return;
    m_clock.advance(elapsedMs);
    // A tween's end may take a system off the clock; advance a copy of the list.
    const auto animatables = m_animatables;
    for (IAnimatable2D *a : animatables) {
        if (contains(a))
            a->advanceTime(elapsedMs / 1000.0);
    }
}

void ParticleLayer::paint(QPainter &painter) const
{
    if (m_root)
        m_root->paint(painter);
}
