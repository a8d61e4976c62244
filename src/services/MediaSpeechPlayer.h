#pragma once

#include "services/SpeechPlayer.h"

#include <QAudioOutput>
#include <QBuffer>
#include <QMediaPlayer>

#include <memory>

// Plays speech clips with Qt Multimedia from memory. Without an audio device,
// without any audio decoder, or with data the decoder cannot read, the clip
// ends at once as not played.
class MediaSpeechPlayer : public SpeechPlayer
{
    Q_OBJECT

public:
    explicit MediaSpeechPlayer(QObject *parent = nullptr);
    ~MediaSpeechPlayer() override;

    void play(const QByteArray &audio, const QByteArray &contentType) override;

private:
    bool ensurePlayer();
    void finish(bool played);

    // Made on the first clip that can be heard: a media back end without its
    // decoders installed must not be started at all.
    std::unique_ptr<QAudioOutput> m_output;
    std::unique_ptr<QMediaPlayer> m_player;
    std::unique_ptr<QBuffer> m_buffer;
    bool m_active = false;
};
