#pragma once

#include <QObject>
#include <QSoundEffect>
#include <QUrl>

// One playback of a sound. It keeps its own volume: the effect reports its
// audio sink's level, which without an audio device is not the level asked for.
class SoundChannel : public QObject
{
    Q_OBJECT

public:
    SoundChannel(const QUrl &source, int loopCount, float volume, QObject *parent = nullptr);

    float volume() const { return m_volume; }
    void setVolume(float volume);

    QUrl source() const { return m_effect.source(); }
    int loopCount() const { return m_effect.loopCount(); }
    void play() { m_effect.play(); }
    void stop() { m_effect.stop(); }

Q_SIGNALS:
    // The playback has ended, or could not start (no audio device, bad data).
    void finished();

private:
    QSoundEffect m_effect;
    float m_volume;
    bool m_started = false;
};
