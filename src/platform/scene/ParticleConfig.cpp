/*
 * Reads a particle emitter's settings from XML into a ParticleConfig. Each child element of the
 * root is matched by name, first against the special cases and then against tables of member
 * pointers, and its attributes are written straight into the config. The first error ends the
 * reading and the caller gets no config. Settings that are readable but outside the limits are
 * pulled back with a warning instead, once everything has been read.
 */
#include "platform/scene/ParticleConfig.h"

#include <QXmlStreamReader>

#include <algorithm>

Q_LOGGING_CATEGORY(lcParticleConfig, "tallow.platform.particles")

namespace {

template <typename T>
void clampSetting(const char *name, T &value, T low, T high)
{
    const T clamped = std::clamp(value, low, high);
    if (clamped != value)
        qCWarning(lcParticleConfig) << "particle setting" << name << value << "out of range, set to" << clamped;
    value = clamped;
}

// Returns false only for a bad number. A missing attribute counts as success and leaves out as it
// was, so defaults survive.
bool readNumber(const QXmlStreamAttributes &attrs, const char *name, qreal &out, QString &error)
{
    if (!attrs.hasAttribute(QLatin1String(name)))
        return true;
    bool ok = false;
    const qreal v = attrs.value(QLatin1String(name)).toDouble(&ok);
    if (!ok || !qIsFinite(v)) {
        error = QStringLiteral("not a number in attribute %1").arg(QLatin1String(name));
        return false;
    }
    out = v;
    return true;
}

bool readColor(const QXmlStreamAttributes &attrs, QColor &out, QString &error)
{
    // Starts from the current colour, so a channel that is not given keeps its value; one outside
    // 0 to 1 is clamped without a warning, 1.5 becoming 1.
    qreal c[4] = {out.redF(), out.greenF(), out.blueF(), out.alphaF()};
    const char *names[4] = {"red", "green", "blue", "alpha"};
    for (int i = 0; i < 4; ++i) {
        if (!readNumber(attrs, names[i], c[i], error))
            return false;
        c[i] = std::clamp<qreal>(c[i], 0, 1);
    }
    out = QColor::fromRgbF(float(c[0]), float(c[1]), float(c[2]), float(c[3]));
    return true;
}

} // namespace

std::optional<ParticleConfig> ParticleConfig::fromXml(const QByteArray &xml, QString *errorOut)
{
    using C = ParticleConfig;
    static const std::pair<const char *, qreal C::*> numbers[] = {
        {"emissionRate", &C::emissionRate},
        {"duration", &C::duration},
        {"minRadius", &C::minRadius},
    };
    // Each key also stands for a second element with "Variance" added: "speed" fills speed.value
    // and "speedVariance" fills speed.variance.
    static const std::pair<const char *, Range C::*> ranges[] = {
        {"lifespan", &C::lifespan},
        {"angle", &C::angle},
        {"startSize", &C::startSize},
        {"endSize", &C::endSize},
        {"speed", &C::speed},
        {"radialAcceleration", &C::radialAcceleration},
        {"tangentialAcceleration", &C::tangentialAcceleration},
        {"maxRadius", &C::maxRadius},
        {"rotatePerSecond", &C::rotatePerSecond},
    };
    static const std::pair<const char *, QColor ColorRange::*> colorParts[] = {
        {"Color", &ColorRange::value}, {"ColorVariance", &ColorRange::variance}};

    ParticleConfig config;
    QString error;
    QXmlStreamReader reader(xml);
    if (!reader.readNextStartElement() || reader.name() != u"particleEmitter")
        error = QStringLiteral("no <particleEmitter> root");
    while (error.isEmpty() && reader.readNextStartElement()) {
        const QString name = reader.name().toString();
        const auto attrs = reader.attributes();
        const QString text = attrs.value(QLatin1String("value")).toString();
        if (name == u"emitterType") {
            if (text == u"gravity")
                config.emitterType = EmitterType::Gravity;
            else if (text == u"radial")
                config.emitterType = EmitterType::Radial;
            else
                error = QStringLiteral("unknown emitter type %1").arg(text);
        } else if (name == u"texture") {
            config.texture = text;
        } else if (name == u"blendFunction") {
            // Any other value turns additive off without an error, unlike an unknown emitter type.
            config.additive = text == u"additive";
        } else if (name == u"textureSize" || name == u"maxParticles") {
            int &setting = name == u"textureSize" ? config.textureSize : config.maxParticles;
            // Converting a qreal beyond the range of int is undefined, hence the clamp before the
            // cast. The low end is -1 and not 0, so that a negative maxParticles is still out of
            // range in clampToLimits() and gets its warning: -5 becomes -1 here and 0 there.
            qreal v = setting;
            // Kept within an int here; the limits come after reading.
            if (readNumber(attrs, "value", v, error))
                setting = int(std::clamp<qreal>(v, -1, 1e6));
        } else if (name == u"sourcePositionVariance") {
            // The && stops at a bad x, so the error names the first attribute that failed.
            readNumber(attrs, "x", config.sourceVarianceX, error) && readNumber(attrs, "y", config.sourceVarianceY, error);
        } else if (name == u"gravity") {
            readNumber(attrs, "x", config.gravityX, error) && readNumber(attrs, "y", config.gravityY, error);
        } else if (name == u"radiusVariance") {
            // This name lacks the "max" of its key, so the ranges table would not match it.
            readNumber(attrs, "value", config.maxRadius.variance, error);
        } else if (name.startsWith(u"start") || name.startsWith(u"end")) {
            ColorRange &range = name.startsWith(u"start") ? config.startColor : config.endColor;
            // "startColorVariance" leaves "ColorVariance" and is read as a colour; "startSize"
            // leaves "Size", matches neither suffix and is picked up by the ranges table below.
            const QString rest = name.mid(name.startsWith(u"start") ? 5 : 3);
            for (const auto &[suffix, member] : colorParts) {
                if (rest == QLatin1String(suffix))
                    readColor(attrs, range.*member, error);
            }
        }
        for (const auto &[key, member] : numbers) {
            if (name == QLatin1String(key))
                readNumber(attrs, "value", config.*member, error);
        }
        for (const auto &[key, member] : ranges) {
            if (name == QLatin1String(key))
                readNumber(attrs, "value", (config.*member).value, error);
            else if (name == QLatin1String(key) + QLatin1String("Variance"))
                readNumber(attrs, "value", (config.*member).variance, error);
        }
        // Moves to the element's end tag. Without it the next readNextStartElement() would meet
        // that end tag, return false and end the loop after one setting.
        reader.skipCurrentElement();
    }
    // Malformed XML also just ends the loop, so it has to be asked for here; an error found above
    // takes precedence.
    if (error.isEmpty() && reader.hasError())
        error = reader.errorString();
    if (error.isEmpty() && config.lifespan.value <= 0)
        error = QStringLiteral("lifespan must be above 0");
    if (!error.isEmpty()) {
        if (errorOut)
            *errorOut = error;
        return std::nullopt;
    }
    config.clampToLimits();
    return config;
}

void ParticleConfig::clampToLimits()
{
    clampSetting("textureSize", textureSize, 1, MAX_TEXTURE_SIZE);
    clampSetting("maxParticles", maxParticles, 0, MAX_PARTICLES);
    // The explicit qreal is needed because the literal 0 would otherwise deduce T as int, in
    // conflict with the value. Variances may be negative, so their range is symmetric.
    clampSetting<qreal>("startSize", startSize.value, 0, MAX_PARTICLE_SIZE);
    clampSetting<qreal>("startSizeVariance", startSize.variance, -MAX_PARTICLE_SIZE, MAX_PARTICLE_SIZE);
    clampSetting<qreal>("endSize", endSize.value, 0, MAX_PARTICLE_SIZE);
    clampSetting<qreal>("endSizeVariance", endSize.variance, -MAX_PARTICLE_SIZE, MAX_PARTICLE_SIZE);
}
