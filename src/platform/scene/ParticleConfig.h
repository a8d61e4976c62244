#pragma once

#include <QColor>
#include <QLoggingCategory>
#include <QString>
#include <optional>

Q_DECLARE_LOGGING_CATEGORY(lcParticleConfig)

// The settings of a particle emitter, read from its XML file: root
// <particleEmitter version="1">, one element per setting, a number in its
// "value" attribute, a point in "x" and "y", a colour in "red", "green",
// "blue" and "alpha" (0 to 1). Lengths are the emitter's own pixels, times
// seconds, angles degrees with 0 pointing right and 90 pointing up.
//
// Sizes and counts out of range are clamped with a log line: a particle side
// or a count far beyond what a screen shows would only exhaust memory.
struct ParticleConfig
{
    enum class EmitterType { Gravity, Radial };

    static constexpr int MAX_TEXTURE_SIZE = 512;
    static constexpr int MAX_PARTICLES = 2000;
    static constexpr qreal MAX_PARTICLE_SIZE = 512;

    struct Range {
        qreal value = 0;
        qreal variance = 0;
    };
    struct ColorRange {
        QColor value = Qt::white;
        QColor variance = QColor(0, 0, 0, 0);
    };

    EmitterType emitterType = EmitterType::Gravity;
    QString texture;
    int textureSize = 64;
    int maxParticles = 100;
    qreal emissionRate = 0; // 0: maxParticles / lifespan
    qreal duration = -1;    // below 0: emits until stopped
    Range lifespan{1, 0};
    qreal sourceVarianceX = 0;
    qreal sourceVarianceY = 0;
    Range angle{0, 0};
    Range startSize{32, 0};
    Range endSize{32, 0};
    ColorRange startColor;
    ColorRange endColor;
    bool additive = false;

    // Gravity mode.
    Range speed{100, 0};
    qreal gravityX = 0;
    qreal gravityY = 0;
    Range radialAcceleration;
    Range tangentialAcceleration;

    // Radial mode: particles start on a circle of maxRadius and move evenly to minRadius.
    Range maxRadius{100, 0};
    qreal minRadius = 0;
    Range rotatePerSecond;

    qreal particlesPerSecond() const { return emissionRate > 0 ? emissionRate : maxParticles / lifespan.value; }

    // Reads a configuration; on malformed input, none with `error` set.
    static std::optional<ParticleConfig> fromXml(const QByteArray &xml, QString *error = nullptr);

private:
    void clampToLimits();
};
