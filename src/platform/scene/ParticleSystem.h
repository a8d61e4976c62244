#pragma once

#include "platform/scene/IAnimatable2D.h"
#include "platform/scene/ParticleConfig.h"
#include "platform/scene/Sprite2D.h"

#include <QHash>
#include <QImage>
#include <memory>
#include <vector>

// The picture of a particle, shared by every system of one kind. Particles
// are drawn from copies tinted and scaled once per colour and size (both
// rounded, so that a burst needs a few dozen), which a frame only blits.
class ParticleTexture
{
public:
    explicit ParticleTexture(QImage image);
    // `side` in device pixels of a target with the given pixel ratio.
    const QImage &sprite(QColor color, int side, qreal devicePixelRatio = 1) const;

    // Sides are rounded to this many pixels.
    static constexpr int SIDE_STEP = 4;

private:
    QImage m_image;
    mutable QHash<quint64, QImage> m_sprites;
};

// A particle emitter on the 2D layer. The configuration gives every setting;
// the owner may override the few that a burst changes. Positions are in the
// system's own coordinates, which its scale maps onto the layer.
class ParticleSystem : public Sprite2D, public IAnimatable2D
{
public:
    ParticleSystem(std::shared_ptr<const ParticleConfig> config, std::shared_ptr<const ParticleTexture> texture);

    void start(qreal duration = -1); // below 0: until stopped
    void stop(bool clearParticles = false);
    int numParticles() const { return int(m_particles.size()); }

    qreal emitterX() const { return m_emitterX; }
    qreal emitterY() const { return m_emitterY; }
    void setEmitterPosition(qreal x, qreal y) { m_emitterX = x; m_emitterY = y; }

    // Overrides of the configuration.
    void setEndSize(qreal size) { m_config.endSize.value = size; }
    void setMaxNumParticles(int count) { m_config.maxParticles = std::max(0, count); }
    void setMaxRadius(qreal radius) { m_config.maxRadius.value = radius; }
    void setMaxRadiusVariance(qreal variance) { m_config.maxRadius.variance = variance; }
    void setMinRadius(qreal radius) { m_config.minRadius = radius; }
    const ParticleConfig &config() const { return m_config; }

    void advanceTime(qreal seconds) override;

protected:
    void paintSelf(QPainter &painter) const override;

private:
    struct Particle {
        qreal x, y, startX, startY;
        qreal vx, vy, radialAccel, tangentialAccel;
        qreal radius, radiusDelta, angle, angleDelta;
        qreal size, sizeDelta;
        float color[4], colorDelta[4];
        qreal age, life;
    };
    void spawn();

    ParticleConfig m_config;
    std::shared_ptr<const ParticleTexture> m_texture;
    std::vector<Particle> m_particles;
    qreal m_emitterX = 0, m_emitterY = 0;
    qreal m_timeLeft = 0;
    qreal m_frameTime = 0;
    bool m_emitting = false;
};
