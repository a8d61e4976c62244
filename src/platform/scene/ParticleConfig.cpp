#include "platform/scene/ParticleConfig.h"

#include <QXmlStreamReader>

namespace {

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

bool readRange(const QXmlStreamAttributes &attrs, ParticleConfig::Range &out, QString &error)
{
    return readNumber(attrs, "value", out.value, error) && readNumber(attrs, "variance", out.variance, error);
}

bool readColor(const QXmlStreamAttributes &attrs, QColor &out, QString &error)
{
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
    ParticleConfig config;
    QString error;
    QXmlStreamReader reader(xml);
    if (!reader.readNextStartElement() || reader.name() != u"particleEmitterConfig")
        error = QStringLiteral("no <particleEmitterConfig> root");
    while (error.isEmpty() && reader.readNextStartElement()) {
        const auto name = reader.name();
        const auto attrs = reader.attributes();
        bool ok = true;
        if (name == u"emitterType") {
            const auto type = attrs.value(QLatin1String("value"));
            if (type == u"gravity")
                config.emitterType = EmitterType::Gravity;
            else if (type == u"radial")
                config.emitterType = EmitterType::Radial;
            else
                error = QStringLiteral("unknown emitter type %1").arg(type);
        } else if (name == u"maxParticles") {
            qreal v = config.maxParticles;
            ok = readNumber(attrs, "value", v, error);
            config.maxParticles = int(std::clamp<qreal>(v, 0, 100000));
        } else if (name == u"duration") {
            ok = readNumber(attrs, "value", config.duration, error);
        } else if (name == u"blendFunction") {
            config.additive = attrs.value(QLatin1String("value")) == u"additive";
        } else if (name == u"sourcePositionVariance") {
            ok = readNumber(attrs, "x", config.sourceVarianceX, error)
                && readNumber(attrs, "y", config.sourceVarianceY, error);
        } else if (name == u"gravity") {
            ok = readNumber(attrs, "x", config.gravityX, error) && readNumber(attrs, "y", config.gravityY, error);
        } else if (name == u"startColor" || name == u"endColor" || name == u"startColorVariance"
                   || name == u"endColorVariance") {
            ColorRange &range = name.startsWith(u"start") ? config.startColor : config.endColor;
            ok = readColor(attrs, name.endsWith(u"Variance") ? range.variance : range.value, error);
        } else {
            static const std::pair<QStringView, Range ParticleConfig::*> ranges[] = {
                {u"lifespan", &ParticleConfig::lifespan},
                {u"startSize", &ParticleConfig::startSize},
                {u"endSize", &ParticleConfig::endSize},
                {u"angle", &ParticleConfig::angle},
                {u"rotationStart", &ParticleConfig::rotation},
                {u"rotationEnd", &ParticleConfig::rotationEnd},
                {u"speed", &ParticleConfig::speed},
                {u"radialAcceleration", &ParticleConfig::radialAcceleration},
                {u"tangentialAcceleration", &ParticleConfig::tangentialAcceleration},
                {u"maxRadius", &ParticleConfig::maxRadius},
                {u"minRadius", &ParticleConfig::minRadius},
                {u"rotatePerSecond", &ParticleConfig::rotatePerSecond},
            };
            for (const auto &[key, member] : ranges) {
                if (name == key)
                    ok = readRange(attrs, config.*member, error);
            }
        }
        if (!ok || !error.isEmpty())
            break;
        reader.skipCurrentElement();
    }
    if (error.isEmpty() && reader.hasError())
        error = reader.errorString();
    if (error.isEmpty() && config.lifespan.value <= 0)
        error = QStringLiteral("lifespan must be above 0");
    if (!error.isEmpty()) {
        if (errorOut)
            *errorOut = error;
        return std::nullopt;
    }
    return config;
}
