/*
 * Turns a text into web requests and plays the replies one after another. speakThroughTTS() builds
 * an address and either sends it or parks it in m_waitingRequest while m_playing is set. From
 * send() the path runs through onReplyFinished() to the player, and each outcome, good or bad,
 * ends in onPlaybackFinished(), which picks the next request. The m_longSpeech members hold the
 * segments still to come and are also read when a Google address is built, so they must be set
 * before that.
 */
#include "services/TTSManager.h"

#include "platform/AppSettings.h"
#include "services/MediaSpeechPlayer.h"

#include <QLoggingCategory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QTimer>
#include <QUrl>

Q_LOGGING_CATEGORY(lcWebSpeech, "tallow.services.webspeech")

namespace {
const QString kDefaultGoogleAddress = QStringLiteral("http://translate.google.com/translate_tts?ie=UTF-8&");
const QString kDefaultVoiceRssAddress = QStringLiteral("http://api.voicerss.org/?");
constexpr int kLongPieceChunkLength = 50;

bool isJapanese(const QString &language)
{
    return language == QLatin1String("ja-jp") || language == QLatin1String("jp") || language == QLatin1String("ja");
}

// Addresses may carry a key in their query: log where a request goes, never what it carries.
QString loggable(const QUrl &url) { return url.adjusted(QUrl::RemoveQuery | QUrl::RemoveUserInfo).toString(); }

QString settingText(const QString &key, const QString &defaultValue)
{
    return AppSettings::value(key, defaultValue).toString();
}
} // namespace

TTSManager::TTSManager(QObject *parent)
    : TTSManager([] { return std::make_unique<MediaSpeechPlayer>(); }, parent)
{
}

// The factory must return a player, because the pointer is used unchecked from here to the
// destructor.
TTSManager::TTSManager(const PlayerFactory &makePlayer, QObject *parent)
    : QObject(parent)
    , m_player(makePlayer())
{
    connect(m_player.get(), &SpeechPlayer::finished, this, &TTSManager::onPlaybackFinished);
}

TTSManager::~TTSManager()
{
    // Both senders are disconnected first, since abort() emits finished() at once and would run
    // onReplyFinished(), and perhaps a new request, on an object that is being destroyed.
    m_player->disconnect(this);
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
    }
}

QByteArray TTSManager::encodeText(const QString &text)
{
    // "~" is the one character Qt leaves alone by default that must be encoded here.
    return text.toUtf8().toPercentEncoding(QByteArrayLiteral("@*+/"), QByteArrayLiteral("~"));
}

QStringList TTSManager::splitLongText(const QString &text, const QString &language)
{
    // Japanese text is cut at each ideographic full stop, which is dropped; the length limit is
    // not applied to these pieces.
    if (isJapanese(language))
        return text.split(QChar(0x3002), Qt::SkipEmptyParts);

    // Cut at every comma or full stop followed by one white-space character;
    // the cuts alternate with the text between them.
    static const QRegularExpression separator(QStringLiteral("[,.]\\s"));
    QStringList texts;
    QStringList separators;
    qsizetype from = 0;
    for (auto it = separator.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        texts << text.mid(from, match.capturedStart() - from);
        separators << match.captured();
        from = match.capturedEnd();
    }
    texts << text.mid(from);

    // A plain ", " or ". " stays with the words before it; other separators
    // (a comma before a line break, say) are pieces of their own.
    QStringList pieces;
    // For "a, b.\nc" the texts are "a", "b", "c" and the separators ", " and ".\n", which gives
    // the pieces "a, ", "b", ".\n" and "c". There is one more text than there are separators,
    // hence the bounds check.
    for (qsizetype i = 0; i < texts.size(); ++i) {
        pieces << texts[i];
        if (i < separators.size()) {
            if (separators[i] == QLatin1String(", ") || separators[i] == QLatin1String(". "))
                pieces.last() += separators[i];
            else
                pieces << separators[i];
        }
    }

    QStringList segments;
    for (const QString &piece : std::as_const(pieces)) {
        if (piece.size() <= GOOGLE_TTS_MAX_CHAR_LIMIT) {
            segments << piece;
            continue;
        }
        QString chunk;
        // The length is tested before a word is added, so a chunk closes at the first word that
        // brings it to 50 characters or more, and a long word is never cut. Eleven ten-letter
        // words (120 characters) count 11 each with their space, so they go out as chunks of five,
        // five and one words.
        for (const QString &word : piece.split(QLatin1Char(' '))) {
            if (chunk.size() >= kLongPieceChunkLength) {
                segments << chunk;
                chunk.clear();
            }
            chunk += word + QLatin1Char(' ');
        }
        if (!chunk.isEmpty())
            segments << chunk;
    }
    // An empty piece would only be a request for silence.
    segments.removeAll(QString());
    return segments;
}

QString TTSManager::googleAddress(const QString &text, const QString &language) const
{
    QString address = settingText(GOOGLE_TTS_URL_SETTING, kDefaultGoogleAddress) + QStringLiteral("q=")
        + QString::fromLatin1(encodeText(text)) + QStringLiteral("&tl=") + QString::fromLatin1(encodeText(language));
    // The position fields depend on the long speech state, not on the arguments. The second of
    // three segments, 42 characters long, gets "&idx=1&textlen=42&total=3": the index counts from
    // 0 and the length is taken before encoding.
    if (m_longSpeechInProgress) {
        address += QStringLiteral("&idx=%1&textlen=%2&total=%3")
                       .arg(m_longSpeechIndex)
                       .arg(text.size())
                       .arg(m_longSpeechSegments.size());
    }
    return address;
}

QString TTSManager::voiceRssAddress(const QString &text, const QString &language) const
{
    return settingText(VOICE_RSS_URL_SETTING, kDefaultVoiceRssAddress) + QStringLiteral("key=")
        + QString::fromLatin1(encodeText(settingText(VOICE_RSS_API_KEY_SETTING, QString()))) + QStringLiteral("&src=")
        + QString::fromLatin1(encodeText(text)) + QStringLiteral("&f=") + VOICE_RSS_URL_QUALITY + QStringLiteral("&hl=")
        + QString::fromLatin1(encodeText(language));
}

QString TTSManager::currentSegmentAddress() const
{
    // Needs a long speech in progress with the index inside the list.
    return googleAddress(m_longSpeechSegments.at(m_longSpeechIndex), m_longSpeechLanguage);
}

void TTSManager::endLongSpeech()
{
    m_longSpeechInProgress = false;
    m_longSpeechSegments.clear();
    m_longSpeechIndex = 0;
    m_longSpeechLanguage.clear();
}

void TTSManager::speakThroughTTS(const QString &text, const QString &language)
{
    // A clip that is playing goes on to its end; what was still to come is dropped.
    endLongSpeech();
    m_waitingRequest.reset();

    Request request;
    request.viaGoogle = AppSettings::value(USE_GOOGLE_TTS_SETTING, true).toBool();
    if (!request.viaGoogle) {
        request.address = voiceRssAddress(text, language);
    } else if (text.size() > GOOGLE_TTS_MAX_CHAR_LIMIT) {
        const QStringList segments = splitLongText(text, language);
        // A text made up of nothing but separators the splitter drops leaves no segments; nothing
        // is sent and no failure is signalled.
        if (segments.isEmpty())
            return;
        // These must be set before the address is built: currentSegmentAddress() reads the list
        // and the language, and googleAddress() adds the position fields only while the flag is
        // on.
        m_longSpeechInProgress = true;
        m_longSpeechSegments = segments;
        m_longSpeechLanguage = language;
        request.address = currentSegmentAddress();
    } else {
        request.address = googleAddress(text, language);
    }

    // A newer call overwrites the parked request, so at most one is waiting.
    if (m_playing)
        m_waitingRequest = request;
    else
        send(request);
}

void TTSManager::send(const Request &request)
{
    // Set before the address is checked, so the flag covers the fetch and a pending failure as
    // well as the sound itself, and a call made meanwhile is parked.
    m_playing = true;

    QNetworkRequest networkRequest;
    QByteArray form;
    if (request.viaGoogle) {
        networkRequest.setUrl(QUrl(settingText(GOOGLE_TTS_RELAY_URL_SETTING, QString())));
        networkRequest.setHeader(QNetworkRequest::ContentTypeHeader,
                                 QByteArrayLiteral("application/x-www-form-urlencoded"));
        // The finished address is encoded once more as a form value, so that its own "&" and "%"
        // stay inside the url field: "&" becomes "%26" and "%20" becomes "%2520".
        form = QByteArrayLiteral("url=") + QUrl::toPercentEncoding(request.address);
    } else {
        // The address already holds percent escapes, so it is parsed as encoded text.
        networkRequest.setUrl(QUrl::fromEncoded(request.address.toUtf8()));
    }

    const QUrl url = networkRequest.url();
    // The prefix test lets both http and https through.
    if (!url.isValid() || url.isRelative() || !url.scheme().startsWith(QLatin1String("http"))) {
        qCWarning(lcWebSpeech) << (request.viaGoogle ? "speech relay address is not set or not valid"
                                                     : "speech service address is not valid");
        failLater();
        return;
    }

    // A timeout aborts the reply with an error, so it reaches onReplyFinished() like other
    // failures.
    networkRequest.setTransferTimeout(m_transferTimeoutMs);
    qCDebug(lcWebSpeech) << "speech request to" << loggable(url);
    m_reply = request.viaGoogle ? m_network.post(networkRequest, form) : m_network.get(networkRequest);
    connect(m_reply, &QNetworkReply::finished, this, &TTSManager::onReplyFinished);
}

void TTSManager::onReplyFinished()
{
    QNetworkReply *reply = m_reply;
    // Cleared before anything else runs, because the failure path below may call send(), which
    // stores the next reply here.
    m_reply.clear();
    if (!reply)
        return;
    // Deletion is deferred since this runs inside the reply's own signal and its data is still
    // read below.
    reply->deleteLater();

    if (reply->error() != QNetworkReply::NoError) {
        // The error text may quote the whole address, key included: log only the codes.
        qCWarning(lcWebSpeech) << "speech request to" << loggable(reply->url()) << "failed:" << reply->error()
                               << "HTTP status" << reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        onPlaybackFinished(false);
        return;
    }
    // m_playing stays set until the player reports the end of the clip.
    m_player->play(reply->readAll(), reply->header(QNetworkRequest::ContentTypeHeader).toByteArray());
}

void TTSManager::failLater()
{
    // Reporting from the event loop lets send() return first. A direct call would nest send() and
    // onPlaybackFinished() once per remaining segment and emit speechFailed() inside
    // speakThroughTTS().
    QTimer::singleShot(0, this, [this] { onPlaybackFinished(false); });
}

void TTSManager::onPlaybackFinished(bool played)
{
    m_playing = false;
    // The waiting request goes first and leaves the segment index alone. If it opens a long
    // speech, it is segment 0, and stepping the index here would skip a segment.
    if (m_waitingRequest) {
        // Copied out because the reset destroys the stored request.
        const Request next = *m_waitingRequest;
        m_waitingRequest.reset();
        send(next);
    } else if (m_longSpeechInProgress) {
        // With three segments the index goes to 1 and 2, each sending a segment, then to 3, which
        // ends the speech. A failed segment does not stop the ones after it.
        if (++m_longSpeechIndex < m_longSpeechSegments.size())
            send(Request{currentSegmentAddress(), true});
        else
            endLongSpeech();
    }
    // Emitted last, when the next request is already under way, so a listener that speaks again
    // from here has its text parked rather than sent alongside.
    if (!played)
        emit speechFailed();
}
