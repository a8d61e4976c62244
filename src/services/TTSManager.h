#pragma once

#include "services/SpeechPlayer.h"

#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QNetworkReply;

// Speaks a text by fetching a spoken rendering of it from a web speech
// service: the Google Translate speech endpoint (through the web edition's
// relay) or VoiceRSS. Long Google texts go out segment by segment. One clip
// plays at a time; a call made meanwhile waits, and only the newest waits.
// A request that fails or times out ends like a finished clip, so it never
// holds up the requests after it.
class TTSManager : public QObject
{
    Q_OBJECT

public:
    static inline const QString USE_GOOGLE_TTS_SETTING = QStringLiteral("speech/useGoogleTTS");
    static inline const QString GOOGLE_TTS_URL_SETTING = QStringLiteral("speech/googleTtsAddress");
    static inline const QString GOOGLE_TTS_RELAY_URL_SETTING = QStringLiteral("speech/googleTtsRelayAddress");
    static inline const QString VOICE_RSS_URL_SETTING = QStringLiteral("speech/voiceRssAddress");
    static inline const QString VOICE_RSS_API_KEY_SETTING = QStringLiteral("speech/voiceRssApiKey");

    static inline const QString VOICE_RSS_URL_QUALITY = QStringLiteral("11khz_16bit_mono");
    static constexpr int GOOGLE_TTS_MAX_CHAR_LIMIT = 100;
    static constexpr int DEFAULT_TRANSFER_TIMEOUT_MS = 15000;

    using PlayerFactory = std::function<std::unique_ptr<SpeechPlayer>()>;

    explicit TTSManager(QObject *parent = nullptr);
    // For a player other than Qt Multimedia's (tests drive the end of a clip by hand).
    explicit TTSManager(const PlayerFactory &makePlayer, QObject *parent = nullptr);
    ~TTSManager() override;

    void speakThroughTTS(const QString &text, const QString &language = QStringLiteral("empty"));

    bool isPlaying() const { return m_playing; }
    void setTransferTimeout(int milliseconds) { m_transferTimeoutMs = milliseconds; }

    // The pieces a long Google text is sent in.
    static QStringList splitLongText(const QString &text, const QString &language);
    // UTF-8 bytes, every byte but letters, digits and "@-_.*+/" as %XX.
    static QByteArray encodeText(const QString &text);

signals:
    // A request or its clip failed; the client has moved on.
    void speechFailed();

private:
    struct Request
    {
        QString address;
        bool viaGoogle = true;
    };

    QString googleAddress(const QString &text, const QString &language) const;
    QString voiceRssAddress(const QString &text, const QString &language) const;
    QString currentSegmentAddress() const;
    void endLongSpeech();
    void send(const Request &request);
    void onReplyFinished();
    void onPlaybackFinished(bool played);
    void failLater();

    QNetworkAccessManager m_network;
    std::unique_ptr<SpeechPlayer> m_player;
    QPointer<QNetworkReply> m_reply;
    int m_transferTimeoutMs = DEFAULT_TRANSFER_TIMEOUT_MS;

    bool m_playing = false;
    std::optional<Request> m_waitingRequest;

    bool m_longSpeechInProgress = false;
    QStringList m_longSpeechSegments;
    int m_longSpeechIndex = 0;
    QString m_longSpeechLanguage;
};
