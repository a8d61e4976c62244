#pragma once

#include <QObject>
#include <QSoundEffect>
#include <QUrl>
#include <memory>

// One playback of a sound. It keeps its own volume, since an effect reports
// its audio sink's level rather than the one asked for. Without an audio
// output no effect is made at all: the channel stays silent and finishes at
// the next turn of the event loop. It announces its end once, so its owner can
// let it go.
class SoundChannel : public QObject
{
    Q_OBJECT

public:
    SoundChannel(const QUrl &source, int loopCount, float volume, QObject *parent = nullptr);
    ~SoundChannel() override;

    float volume() const { return m_volume; }
    void setVolume(float volume);

    const QUrl &source() const { return m_source; }
    int loopCount() const { return m_loopCount; }
    void play();
    void stop();

Q_SIGNALS:
    // The playback has ended, was stopped or could not start.
    void finished();

private:
    void finish();

    QUrl m_source;
    int m_loopCount;
    float m_volume;
    std::unique_ptr<QSoundEffect> m_effect;
    bool m_started = false;
    bool m_finished = false;
};
