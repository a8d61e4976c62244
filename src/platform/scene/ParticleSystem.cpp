/*
 * Simulates one emitter's particles and draws them as small cached images. After start(), each
 * advanceTime() first ages and moves the live particles, then turns the time saved in m_frameTime
 * into new ones, so a new particle first moves on the next call. paintSelf() asks the shared
 * texture for a tinted copy per particle and blits it. The particle list has no fixed order, since
 * removal moves the last entry into the gap.
 */
#include "platform/scene/ParticleSystem.h"

#include <QRandomGenerator>
#include <QtMath>

namespace {
// A uniform value in [-1, 1).
qreal spread() { return QRandomGenerator::global()->generateDouble() * 2 - 1; }
qreal vary(const ParticleConfig::Range &r) { return r.value + r.variance * spread(); }
} // namespace

ParticleTexture::ParticleTexture(QImage image) : m_image(image.convertToFormat(QImage::Format_ARGB32_Premultiplied)) {}

const QImage &ParticleTexture::sprite(QColor color, int side, qreal devicePixelRatio) const
{
    // 4 bits a channel: tints close enough to look alike share one image.
    const quint32 tintKey = quint32((color.red() >> 4) << 8 | (color.green() >> 4) << 4 | (color.blue() >> 4));
    // The tint takes the low 12 bits, the side the next 32 and the pixel ratio, in eighths, the
    // rest: a ratio of 1.25 is stored as 10.
    const quint64 key = quint64(qRound(devicePixelRatio * 8)) << 44 | quint64(side) << 12 | tintKey;
    auto it = m_sprites.find(key);
    if (it != m_sprites.end())
        return *it;
    QImage tint = m_image.isNull() ? QImage() : m_image.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Times 17 spreads 0 to 15 over 0 to 255: a red of 200 gives 12, then 204.
    const int r = int(tintKey >> 8) * 17, g = int((tintKey >> 4) & 15) * 17, b = int(tintKey & 15) * 17;
    for (int y = 0; y < tint.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(tint.scanLine(y));
        for (int x = 0; x < tint.width(); ++x) {
            const QRgb p = line[x];
            // The factors never exceed 1, so no channel rises above its alpha and the pixel stays
            // valid premultiplied. Fading is left to the painter's opacity.
            line[x] = qRgba(qRed(p) * r / 255, qGreen(p) * g / 255, qBlue(p) * b / 255, qAlpha(p));
        }
    }
    tint.setDevicePixelRatio(devicePixelRatio);
    // The reference points into the hash, where a later insertion may move entries, so use it
    // before the next call.
    return *m_sprites.insert(key, tint);
}

// The configuration is copied, so the setters change this system alone. The pointer must not be
// null.
ParticleSystem::ParticleSystem(std::shared_ptr<const ParticleConfig> config,
                               std::shared_ptr<const ParticleTexture> texture)
    : m_config(*config), m_texture(std::move(texture))
{
}

void ParticleSystem::start(qreal duration)
{
    m_emitting = true;
    // A negative argument falls back on the configured duration, and -1 in m_timeLeft means no
    // end. With 2 configured, start() emits for 2 seconds and start(5) for 5.
    m_timeLeft = duration < 0 ? (m_config.duration < 0 ? -1 : m_config.duration) : duration;
}

void ParticleSystem::stop(bool clearParticles)
{
    m_emitting = false;
    // Dropping the saved time lets a restart emit on its first advance. Live particles play out
    // unless cleared.
    m_frameTime = 0;
    if (clearParticles)
        m_particles.clear();
}

void ParticleSystem::spawn()
{
    const auto &c = m_config;
    Particle p{};
    // The floor keeps the divisions by life below finite when the variance reaches zero or less.
    p.life = std::max<qreal>(0.01, vary(c.lifespan));
    p.x = p.startX = m_emitterX + c.sourceVarianceX * spread();
    p.y = p.startY = m_emitterY + c.sourceVarianceY * spread();
    const qreal angle = qDegreesToRadians(vary(c.angle));
    const qreal speed = vary(c.speed);
    // 90 degrees points up, against the layer's y axis.
    p.vx = std::cos(angle) * speed;
    p.vy = -std::sin(angle) * speed;
    p.radialAccel = vary(c.radialAcceleration);
    p.tangentialAccel = vary(c.tangentialAcceleration);
    p.radius = vary(c.maxRadius);
    p.radiusDelta = (c.minRadius - p.radius) / p.life;
    p.angle = angle;
    p.angleDelta = qDegreesToRadians(vary(c.rotatePerSecond));
    p.size = std::max<qreal>(0.1, vary(c.startSize));
    // The end size is drawn now and turned into a rate: from 32 to 8 over 2 seconds is -12 a
    // second.
    p.sizeDelta = (std::max<qreal>(0.1, vary(c.endSize)) - p.size) / p.life;
    const QColor &s = c.startColor.value, &sv = c.startColor.variance, &e = c.endColor.value,
                 &ev = c.endColor.variance;
    const float start[4] = {s.redF(), s.greenF(), s.blueF(), s.alphaF()};
    const float startVar[4] = {sv.redF(), sv.greenF(), sv.blueF(), sv.alphaF()};
    const float end[4] = {e.redF(), e.greenF(), e.blueF(), e.alphaF()};
    const float endVar[4] = {ev.redF(), ev.greenF(), ev.blueF(), ev.alphaF()};
    for (int i = 0; i < 4; ++i) {
        p.color[i] = std::clamp(float(start[i] + startVar[i] * spread()), 0.f, 1.f);
        const float to = std::clamp(float(end[i] + endVar[i] * spread()), 0.f, 1.f);
        p.colorDelta[i] = float((to - p.color[i]) / p.life);
    }
    m_particles.push_back(p);
}

void ParticleSystem::advanceTime(qreal seconds)
{
    if (seconds <= 0)
        return;
    const auto &c = m_config;
    for (size_t i = 0; i < m_particles.size();) {
        Particle &p = m_particles[i];
        const qreal step = std::min(seconds, p.life - p.age);
        p.age += seconds;
        if (p.age >= p.life) {
            // The last particle fills the gap and i stays put, so the moved one is still advanced
            // in this pass.
            p = m_particles.back();
            m_particles.pop_back();
            continue;
        }
        if (c.emitterType == ParticleConfig::EmitterType::Radial) {
            p.angle += p.angleDelta * step;
            p.radius += p.radiusDelta * step;
            // The position is worked out afresh from the emitter, so radial particles follow it
            // when it moves.
            p.x = m_emitterX + std::cos(p.angle) * p.radius;
            p.y = m_emitterY - std::sin(p.angle) * p.radius;
        } else {
            qreal dx = p.x - p.startX, dy = p.y - p.startY;
            // A particle still at its start has no direction; the floor avoids dividing by zero
            // and leaves gravity alone to act.
            const qreal dist = std::max<qreal>(0.01, std::hypot(dx, dy));
            dx /= dist;
            dy /= dist;
            // Tangential acceleration acts at right angles to the radial one: right of the start,
            // with dx 1 and dy 0, it pushes along y.
            p.vx += (dx * p.radialAccel - dy * p.tangentialAccel + c.gravityX) * step;
            p.vy += (dy * p.radialAccel + dx * p.tangentialAccel + c.gravityY) * step;
            p.x += p.vx * step;
            p.y += p.vy * step;
        }
        p.size += p.sizeDelta * step;
        for (int k = 0; k < 4; ++k)
            p.color[k] = std::clamp(p.color[k] + p.colorDelta[k] * float(step), 0.f, 1.f);
        ++i;
    }
    if (m_emitting && c.maxParticles > 0) {
        const qreal interval = 1 / c.particlesPerSecond();
        m_frameTime += seconds;
        // What is overdrawn carries over: with an interval of 0.01, a first step of 0.016 spawns
        // two and leaves -0.004.
        while (m_frameTime > 0 && int(m_particles.size()) < c.maxParticles) {
            spawn();
            m_frameTime -= interval;
        }
        // While the system is full, time would pile up and come out as a burst once places free
        // up.
        m_frameTime = std::min(m_frameTime, interval);
        if (m_timeLeft >= 0) {
            m_timeLeft -= seconds;
            if (m_timeLeft <= 0)
                stop();
        }
    }
}

void ParticleSystem::paintSelf(QPainter &painter) const
{
    if (m_particles.empty())
        return;
    const qreal base = painter.opacity();
    // Blit in device pixels: an unscaled copy is much cheaper than a scaled one.
    const QTransform toDevice = painter.deviceTransform();
    // The root of the determinant is the length scale: a uniform scale of 2 has determinant 4.
    const qreal scale = std::sqrt(std::abs(toDevice.determinant()));
    painter.save();
    painter.resetTransform();
    painter.setCompositionMode(m_config.additive ? QPainter::CompositionMode_Plus
                                                 : QPainter::CompositionMode_SourceOver);
    const qreal dpr = painter.device()->devicePixelRatioF();
    constexpr int step = ParticleTexture::SIDE_STEP;
    for (const Particle &p : m_particles) {
        if (p.size <= 0 || p.color[3] <= 0)
            continue;
        // A size of 10 at scale 1.5 is 15 pixels, drawn at 16; the least is one step.
        const int side = std::max(step, int(std::lround(p.size * scale / step)) * step);
        const QImage &image = m_texture->sprite(QColor::fromRgbF(p.color[0], p.color[1], p.color[2]), side, dpr);
        if (image.isNull())
            continue;
        const QPointF centre = toDevice.map(QPointF(p.x, p.y));
        painter.setOpacity(base * p.color[3]);
        // The corner is rounded to a whole device pixel, then divided by the ratio that the
        // painter still applies after the reset: centre 50.3, side 16 and ratio 2 give 42, passed
        // as 21.
        painter.drawImage(QPointF(std::round(centre.x() - side / 2.0) / dpr, std::round(centre.y() - side / 2.0) / dpr),
                          image);
    }
    painter.restore();
}
