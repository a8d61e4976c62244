#pragma once

#include "platform/scene/ParticleSystem.h"

#include <QString>
#include <memory>
#include <vector>

// A pool of particle systems built from one embedded emitter configuration and
// one embedded texture, both read once and shared by every system. Systems are
// reused last in, first out; the pool grows to the most ever out at once.
class ParticlesAnimationHelper
{
public:
    static inline const QString ParticlesAnimationHelper_particleInitValues =
        QStringLiteral(":/resources/particles/ParticlesAnimationHelper_particleInitValues.xml");
    static inline const QString ParticlesAnimationHelper_particleTextureClass =
        QStringLiteral(":/resources/particles/ParticlesAnimationHelper_particleTextureClass.svg");

    ParticlesAnimationHelper();
    virtual ~ParticlesAnimationHelper();

    bool initialized() const { return m_initialized; }
    void initPool();
    void preloadParticless(int count = 5);
    ParticleSystem *retrieveParticles();
    void returnParticlesInPool(ParticleSystem *system);

    int pooledCount() const { return int(m_pool.size()); }
    int systemsMade() const { return int(m_all.size()); }
    // Whether the configuration and texture could be read; without them the
    // systems emit nothing.
    bool assetsLoaded() const { return m_assetsLoaded; }

protected:
    ParticlesAnimationHelper(QString configAsset, QString textureAsset);

private:
    ParticleSystem *make();

    QString m_configAsset;
    QString m_textureAsset;
    bool m_initialized = false;
    bool m_assetsLoaded = false;
    std::shared_ptr<const ParticleConfig> m_config;
    std::shared_ptr<const ParticleTexture> m_texture;
    std::vector<std::unique_ptr<ParticleSystem>> m_all;
    std::vector<ParticleSystem *> m_pool;
};
