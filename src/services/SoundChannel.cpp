/*
 * Plays one sound once through a QSoundEffect made in play(), and emits finished() a single time,
 * whether the sound ends, is stopped, fails or has no audio device. A finished channel does not
 * play again.
 */
#include "services/SoundChannel.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QTimer>

SoundChannel::SoundChannel(const QUrl &source, int loopCount, float volume, QObject *parent)
    : QObject(parent), m_source(source), m_loopCount(loopCount), m_volume(volume)
{
}

SoundChannel::~SoundChannel() = default;

void SoundChannel::setVolume(float volume)
{
    m_volume = volume;
    if (m_effect)
        m_effect->setVolume(volume);
}

void SoundChannel::play()
{
    if (m_effect || m_finished)
        return;
    if (QMediaDevices::defaultAudioOutput().isNull()) {
        // Deferred, so finished() does not fire inside play().
        QTimer::singleShot(0, this, &SoundChannel::finish);
        return;
    }
    m_effect = std::make_unique<QSoundEffect>();
    m_effect->setVolume(m_volume);
    m_effect->setLoopCount(m_loopCount);
    m_effect->setSource(m_source);
    connect(m_effect.get(), &QSoundEffect::playingChanged, this, [this] {
        // Not playing counts as the end only once playing has been seen.
        if (m_effect->isPlaying())
            m_started = true;
        else if (m_started)
            finish();
    });
    connect(m_effect.get(), &QSoundEffect::statusChanged, this, [this] {
        if (m_effect->status() == QSoundEffect::Error)
            finish();
    });
    m_effect->play();
}

void SoundChannel::stop()
{
    if (m_effect)
        m_effect->stop();
    // Also ends a channel that was never played; if stopping the effect already finished it, this
    // does nothing.
    finish();
}

void SoundChannel::finish()
{
    if (m_finished)
        return;
    m_finished = true;
    Q_EMIT finished();
}
