/*
 * Starts a sound by looking its key up in the table and giving it a new channel, a child of the
 * manager that is deleted after its finished signal. The caller's QPointer then turns null.
 */
#include "services/SoundManager.h"

#include <QCoreApplication>

Q_LOGGING_CATEGORY(lcSound, "tallow.services.sound")

SoundManager &SoundManager::instance()
{
    // Owned by the application object, so its channels go before the audio
    // back end's own globals at exit.
    static QPointer<SoundManager> manager;
    if (!manager)
        manager = new SoundManager(QCoreApplication::instance());
    return *manager;
}

void SoundManager::setMuted(bool muted)
{
    if (m_muted == muted)
        return;
    m_muted = muted;
    Q_EMIT mutedChanged();
}

QPointer<SoundChannel> SoundManager::playSound(const QString &key, int loops)
{
    const auto sound = m_sounds.getEntry(key);
    if (!sound) {
        qCDebug(lcSound) << "No sound under" << key;
        return nullptr;
    }

    // Loops of 0, 1 or less play once, 3 plays three times, and LOOP_FOREVER or more repeats until
    // stopped.
    const int loopCount = loops >= LOOP_FOREVER ? int(QSoundEffect::Infinite) : std::max(1, loops);
    auto *channel = new SoundChannel(sound->source, loopCount, m_muted ? 0.0f : 1.0f, this);
    connect(channel, &SoundChannel::finished, channel, &QObject::deleteLater);
    channel->play();
    Q_EMIT soundPlayed(key);
    return channel;
}
