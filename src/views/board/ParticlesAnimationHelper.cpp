/*
 * Lends out particle systems and takes them back for reuse. They share the configuration and
 * texture that initPool() loads, either on the preload or, without one, on the first make(). m_all
 * owns what was made, while m_pool lists the idle systems by plain pointer.
 */
#include "views/board/ParticlesAnimationHelper.h"

#include <QFile>
#include <QLoggingCategory>
#include <QPainter>
#include <QSvgRenderer>

Q_LOGGING_CATEGORY(lcParticles, "tallow.views.particles")

ParticlesAnimationHelper::ParticlesAnimationHelper()
    : ParticlesAnimationHelper(ParticlesAnimationHelper_particleInitValues,
                               ParticlesAnimationHelper_particleTextureClass)
{
}

ParticlesAnimationHelper::ParticlesAnimationHelper(QString configAsset, QString textureAsset)
    : m_configAsset(std::move(configAsset)), m_textureAsset(std::move(textureAsset))
{
}

ParticlesAnimationHelper::~ParticlesAnimationHelper() = default;

void ParticlesAnimationHelper::initPool()
{
    m_pool.clear();
    QString error;
    std::optional<ParticleConfig> config;
    QFile file(m_configAsset);
    if (file.open(QIODevice::ReadOnly))
        config = ParticleConfig::fromXml(file.readAll(), &error);
    else
        error = file.errorString();
    QImage image;
    QSvgRenderer art(m_textureAsset);
    if (art.isValid()) {
        // The vector art is drawn at the size the configuration names, at least 1 pixel, or at 64
        // if there is no configuration.
        const int side = config ? std::max(1, config->textureSize) : 64;
        image = QImage(side, side, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        art.render(&painter);
    }
    m_assetsLoaded = config && !image.isNull();
    if (!config) {
        qCWarning(lcParticles) << "cannot read emitter configuration" << m_configAsset << ":" << error;
        // A stand-by configuration keeps m_config set, so make() does not read the files again and
        // callers still get a system.
        config = ParticleConfig{};
        config->maxParticles = 0;
    }
    if (image.isNull())
        qCWarning(lcParticles) << "cannot read particle texture" << m_textureAsset;
    m_config = std::make_shared<const ParticleConfig>(*config);
    m_texture = std::make_shared<const ParticleTexture>(image);
}

void ParticlesAnimationHelper::preloadParticless(int count)
{
    if (m_initialized)
        return;
    initPool();
    for (int i = 0; i < count; ++i)
        m_pool.push_back(make());
    m_initialized = true;
}

ParticleSystem *ParticlesAnimationHelper::make()
{
    if (!m_config)
        initPool();
    m_all.push_back(std::make_unique<ParticleSystem>(m_config, m_texture));
    return m_all.back().get();
}

ParticleSystem *ParticlesAnimationHelper::retrieveParticles()
{
    if (m_pool.empty())
        return make();
    ParticleSystem *system = m_pool.back();
    m_pool.pop_back();
    return system;
}

void ParticlesAnimationHelper::returnParticlesInPool(ParticleSystem *system)
{
    // Null is ignored, and so is a system already idle: listed twice, it would be lent to two
    // users at once.
    if (system && std::find(m_pool.begin(), m_pool.end(), system) == m_pool.end())
        m_pool.push_back(system);
}
