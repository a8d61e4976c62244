#include "services/SoundChannel.h"

SoundChannel::SoundChannel(const QUrl &source, int loopCount, float volume, QObject *parent)
    : QObject(parent), m_volume(volume)
{
    m_effect.setVolume(volume);
    m_effect.setLoopCount(loopCount);
    m_effect.setSource(source);
    connect(&m_effect, &QSoundEffect::playingChanged, this, [this] {
        if (m_effect.isPlaying())
            m_started = true;
        else if (m_started)
            Q_EMIT finished();
    });
    connect(&m_effect, &QSoundEffect::statusChanged, this, [this] {
        if (m_effect.status() == QSoundEffect::Error)
            Q_EMIT finished();
    });
}

void SoundChannel::setVolume(float volume)
{
    m_volume = volume;
    m_effect.setVolume(volume);
}
