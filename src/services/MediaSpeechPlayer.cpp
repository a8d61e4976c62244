/*
 * Plays one clip at a time from memory and emits finished() at most once for each play(). The
 * player is built at the first clip that needs it and then reused, while each clip brings its own
 * buffer. Normal end, unreadable data, player error and missing audio all meet in finish(), where
 * m_active lets only the first report through.
 */
#include "services/MediaSpeechPlayer.h"

#include <QAudioDevice>
#include <QLoggingCategory>
#include <QMediaDevices>
#include <QMediaFormat>
#include <QTimer>
#include <QUrl>

Q_LOGGING_CATEGORY(lcSpeechPlayer, "tallow.services.webspeech")

namespace {
// The decoder guesses the format from the name's suffix as well as the data.
QUrl formatHint(const QByteArray &contentType)
{
    // A part of the type is enough, so "audio/x-wav" gives speech.wav. The name is only a hint;
    // nothing opens it.
    const QByteArray type = contentType.toLower();
    if (type.contains("mpeg") || type.contains("mp3"))
        return QUrl(QStringLiteral("speech.mp3"));
    if (type.contains("wav"))
        return QUrl(QStringLiteral("speech.wav"));
    if (type.contains("ogg"))
        return QUrl(QStringLiteral("speech.ogg"));
    return QUrl(QStringLiteral("speech"));
}
} // namespace

MediaSpeechPlayer::MediaSpeechPlayer(QObject *parent)
    : SpeechPlayer(parent)
{
}

MediaSpeechPlayer::~MediaSpeechPlayer()
{
    if (m_player) {
        // Disconnected first, so that stopping cannot emit from a half-destroyed object. The
        // device is detached because m_buffer, declared last, is destroyed before the player.
        m_player->disconnect(this);
        m_player->stop();
        m_player->setSourceDevice(nullptr);
    }
}

bool MediaSpeechPlayer::ensurePlayer()
{
    if (m_player)
        return true;
    // A refusal is not remembered: m_player stays null, so the next clip tests again and finds a
    // device plugged in meanwhile.
    if (QMediaDevices::defaultAudioOutput().isNull()) {
        qCInfo(lcSpeechPlayer) << "no audio output for speech";
        return false;
    }
    if (QMediaFormat().supportedAudioCodecs(QMediaFormat::Decode).isEmpty()) {
        qCWarning(lcSpeechPlayer) << "no audio decoder for speech";
        return false;
    }
    m_output = std::make_unique<QAudioOutput>();
    m_player = std::make_unique<QMediaPlayer>();
    m_player->setAudioOutput(m_output.get());
    connect(m_player.get(), &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::EndOfMedia)
            finish(true);
        else if (status == QMediaPlayer::InvalidMedia)
            finish(false);
    });
    connect(m_player.get(), &QMediaPlayer::errorOccurred, this,
            [this](QMediaPlayer::Error, const QString &message) {
                qCWarning(lcSpeechPlayer) << "speech clip could not be played:" << message;
                finish(false);
            });
    return true;
}

void MediaSpeechPlayer::play(const QByteArray &audio, const QByteArray &contentType)
{
    m_active = true;
    if (audio.isEmpty() || !ensurePlayer()) {
        // Still on a later turn of the event loop, as a real end would be.
        QTimer::singleShot(0, this, [this] { finish(false); });
        return;
    }
    auto buffer = std::make_unique<QBuffer>();
    buffer->setData(audio);
    buffer->open(QIODevice::ReadOnly);
    // The previous buffer stays alive in m_buffer until the player has let go of it and taken the
    // new one.
    m_player->stop();
    m_player->setSourceDevice(buffer.get(), formatHint(contentType));
    m_buffer = std::move(buffer);
    m_player->play();
}

void MediaSpeechPlayer::finish(bool played)
{
    if (!m_active)
        return;
    // Cleared before the signal, so a slot may call play() for the next clip without its flag
    // being lost.
    m_active = false;
    emit finished(played);
}
