#pragma once

#include <QColor>
#include <QString>
#include <optional>

// The settings of a particle emitter, read from an XML file of our own
// schema (root <particleEmitterConfig>, one element per setting with `value`
// and `variance` attributes, vectors with `x` and `y`, colours with `red`,
// `green`, `blue` and `alpha` in 0..1). Times are seconds, angles degrees,
// lengths layer pixels.
struct ParticleConfig
{
    enum class EmitterType { Gravity, Radial };

    struct Range {
        qreal value = 0;
        qreal variance = 0;
    };
    struct ColorRange {
        QColor value = Qt::white;
        QColor variance = QColor(0, 0, 0, 0);
    };

    EmitterType emitterType = EmitterType::Gravity;
    int maxParticles = 100;
    qreal duration = -1; // below 0: emits until stopped
    Range lifespan{1, 0};
    Range startSize{20, 0};
    Range endSize{20, 0};
    Range angle{0, 360};
    Range rotation{0, 0};
    Range rotationEnd{0, 0};
    qreal sourceVarianceX = 0;
    qreal sourceVarianceY = 0;
    bool additive = false;

    // Gravity mode.
    Range speed{100, 0};
    qreal gravityX = 0;
    qreal gravityY = 0;
    Range radialAcceleration;
    Range tangentialAcceleration;

    // Radial mode: particles start on a circle of maxRadius and move to minRadius.
    Range maxRadius{50, 0};
    Range minRadius{0, 0};
    Range rotatePerSecond;

    ColorRange startColor;
    ColorRange endColor;

    // Reads a configuration; on malformed input, null with `error` set.
    static std::optional<ParticleConfig> fromXml(const QByteArray &xml, QString *error = nullptr);
};
