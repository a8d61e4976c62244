/*
 * Drives TTSManager against a local HTTP server and a player worked by hand, so a test decides
 * when a clip ends and can read what was requested. speakThroughTTS sends a request, the answer's
 * bytes reach ManualPlayer::play, and end() reports the clip over, which lets the manager send the
 * next segment or the waiting call. init() builds server, settings and manager anew for each test,
 * and cleanup() takes them down in the reverse order. The last two tests use the real player
 * instead, while encodeText and splitLongText are called directly, without any request.
 */
#include "platform/AppSettings.h"
#include "services/MediaSpeechPlayer.h"
#include "services/TTSManager.h"
#include "support/TestHttpServer.h"

#include <QSignalSpy>
#include <QtTest>

namespace {
// Ends in '&' because q= is appended straight after it. With the relay in use this address travels
// only as text in the request body; the connection itself goes to the local server.
const QString kGoogleBase = QStringLiteral("http://speech.test/translate_tts?ie=UTF-8&");
// keyIsNeverLogged searches each logged message for this text, so it has to be something no
// message would contain by chance.
const QString kKey = QStringLiteral("0f1e2d3c4b5a69788796a5b4c3d2e1f0");
const QString kRelayPath = QStringLiteral("/relay/proxy.php");
const QString kVoiceRssPath = QStringLiteral("/voicerss/");

// Stands in for the audio device: records each clip and ends it when told.
class ManualPlayer : public SpeechPlayer
{
public:
    void play(const QByteArray &audio, const QByteArray &contentType) override
    {
        clips << audio;
        lastContentType = contentType;
    }
    // The signal goes out inside this call, so the manager has already reacted when it returns.
    // Tests rely on that when they check isPlaying() on the next line.
    void end(bool played = true) { emit finished(played); }

    QList<QByteArray> clips;
    QByteArray lastContentType;
};

// Global because a Qt message handler is a plain function pointer and cannot carry a capture.
QStringList messages;
void collectMessage(QtMsgType, const QMessageLogContext &, const QString &message) { messages << message; }

// No space follows the last word: 18 times "four" gives 18 * 4 + 17 = 89 characters.
QString words(int count, const QString &word)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list << word;
    return list.join(QLatin1Char(' '));
}
} // namespace

class TestWebSpeech : public QObject
{
    Q_OBJECT

private:
    // Declared before the manager, so that even without cleanup() the manager is destroyed first,
    // while its server still exists.
    std::unique_ptr<TestHttpServer> m_server;
    std::unique_ptr<TTSManager> m_tts;
    // Not owned: the manager holds the player, and this pointer is good only as long as the
    // manager keeps it.
    ManualPlayer *m_player = nullptr;

    // The speech address that the relay was asked to fetch.
    static QString relayedAddress(const TestHttpServer::Request &request)
    {
        // Skips "url=" and undoes one layer of percent-encoding, that of the form. The speech text
        // inside keeps its own layer: "a&b" is a%26b in the address and a%2526b in the body, and
        // comes back here as a%26b. That is why tests compare q with encodeText's result.
        return QString::fromUtf8(QByteArray::fromPercentEncoding(request.body.mid(4)));
    }

    // Returns the value still encoded, or a null string if the key is absent, which is how tests
    // see that a field was not sent. QCOMPARE treats null and empty strings as equal, so a field
    // sent with an empty value would look the same.
    static QString queryValue(const QString &address, const QString &key)
    {
        const QString query = address.mid(address.indexOf(QLatin1Char('?')) + 1);
        for (const QString &pair : query.split(QLatin1Char('&'))) {
            // The '=' is part of the match, so that a key is not found at the start of a longer
            // one, as "t" would be in "tl=en".
            if (pair.startsWith(key + QLatin1Char('=')))
                return pair.mid(key.size() + 1);
        }
        return QString();
    }

    void setRelay(const QString &path) { AppSettings::setOverride(TTSManager::GOOGLE_TTS_RELAY_URL_SETTING, m_server->url(path)); }

private slots:
    void init()
    {
        m_server = std::make_unique<TestHttpServer>();
        QVERIFY(m_server->listen());
        const auto clip = [](const TestHttpServer::Request &) {
            return TestHttpServer::Response::bytes(QByteArrayLiteral("ID3clip"), QByteArrayLiteral("audio/mpeg"));
        };
        m_server->route(kRelayPath, clip);
        m_server->route(kVoiceRssPath, clip);

        AppSettings::setOverride(TTSManager::USE_GOOGLE_TTS_SETTING, true);
        AppSettings::setOverride(TTSManager::GOOGLE_TTS_URL_SETTING, kGoogleBase);
        setRelay(kRelayPath);
        // The manager adds its query directly to this setting, so the '?' has to be here already.
        AppSettings::setOverride(TTSManager::VOICE_RSS_URL_SETTING, m_server->url(kVoiceRssPath).toString() + QLatin1Char('?'));
        AppSettings::setOverride(TTSManager::VOICE_RSS_API_KEY_SETTING, kKey);

        // The factory hands ownership to the manager and keeps only a plain pointer, through which
        // the tests reach the clips and end them.
        m_tts = std::make_unique<TTSManager>([this] {
            auto player = std::make_unique<ManualPlayer>();
            m_player = player.get();
            return player;
        });
        // Short, so the relay that never answers fails after about 300 ms, well inside the 5
        // seconds the failure test waits.
        m_tts->setTransferTimeout(300);
    }

    void cleanup()
    {
        // The manager goes first, so that no request of its own is still running when the server
        // goes. The overrides are cleared last so that the next test starts from none.
        m_tts.reset();
        m_server.reset();
        AppSettings::clearOverrides();
    }

    void encodeText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("encoded");
        QTest::newRow("space") << QStringLiteral("a b") << QByteArrayLiteral("a%20b");
        // These characters pass through unchanged, '+' and '/' among them, so a space must become
        // %20 and not '+'.
        QTest::newRow("kept") << QStringLiteral("Az09@-_.*+/") << QByteArrayLiteral("Az09@-_.*+/");
        QTest::newRow("query syntax") << QStringLiteral("&=?#") << QByteArrayLiteral("%26%3D%3F%23");
        QTest::newRow("tilde and quote") << QStringLiteral("~'") << QByteArrayLiteral("%7E%27");
        // Non-ASCII text is encoded byte by byte from its UTF-8 form: "é" is two bytes and "日"
        // three, hence five escapes.
        QTest::newRow("utf-8") << QStringLiteral("é日") << QByteArrayLiteral("%C3%A9%E6%97%A5");
    }

    void encodeText()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, encoded);
        QCOMPARE(TTSManager::encodeText(text), encoded);
    }

    void splitLongText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("segments");
        // 89 characters without punctuation, so any cut in the rows below comes from the words put
        // before or after it.
        const QString rest = words(18, QStringLiteral("four"));
        QTest::newRow("comma and full stop stay with their words")
            << QStringLiteral("One, two. Three ") + rest << QStringLiteral("en")
            << QStringList{QStringLiteral("One, "), QStringLiteral("two. "), QStringLiteral("Three ") + rest};
        // Here the comma is followed by a line break and not a space, so it no longer stays with
        // "One" but opens the next piece and takes the line break with it.
        QTest::newRow("comma before a line break is its own piece")
            << QStringLiteral("One,\ntwo ") + rest << QStringLiteral("en")
            << QStringList{QStringLiteral("One"), QStringLiteral(",\n"), QStringLiteral("two ") + rest};
        QTest::newRow("full stop without a space does not cut")
            << QStringLiteral("v1.2 ") + rest << QStringLiteral("en") << QStringList{QStringLiteral("v1.2 ") + rest};
        // The text ends right after a cutting place, so what remains is empty and must not become
        // a piece, which would cost a request with nothing to say.
        QTest::newRow("empty last piece is dropped")
            << rest + QStringLiteral(". ") << QStringLiteral("en") << QStringList{rest + QStringLiteral(". ")};
        // Unlike the Western full stop, the Japanese one is left out of the pieces. The words
        // after the last one still form a piece.
        QTest::newRow("japanese at each full stop")
            << QStringLiteral("今日は晴れです。明日は雨です。あさっては雪です。しあさっては曇り")
            << QStringLiteral("ja")
            << QStringList{QStringLiteral("今日は晴れです"), QStringLiteral("明日は雨です"),
                           QStringLiteral("あさっては雪です"), QStringLiteral("しあさっては曇り")};
        // The language with a region is cut by the same rule as plain "ja", and the closing full
        // stop leaves no empty piece behind.
        QTest::newRow("japanese ending in a full stop")
            << QStringLiteral("今日は晴れです。明日は雨です。あさっては雪です。") << QStringLiteral("ja-jp")
            << QStringList{QStringLiteral("今日は晴れです"), QStringLiteral("明日は雨です"),
                           QStringLiteral("あさっては雪です")};
    }

    void splitLongText()
    {
        QFETCH(QString, text);
        QFETCH(QString, language);
        QFETCH(QStringList, segments);
        QCOMPARE(TTSManager::splitLongText(text, language), segments);
    }

    void longPieceIsCutAtSpaces()
    {
        // 230 characters without a comma or full stop.
        const QString text = words(46, QStringLiteral("abcd")) + QLatin1Char('e');
        QCOMPARE(text.size(), 230);
        const QStringList segments = TTSManager::splitLongText(text, QStringLiteral("en"));
        QVERIFY(segments.size() > 1);
        for (qsizetype i = 0; i < segments.size(); ++i) {
            QVERIFY(segments[i].endsWith(QLatin1Char(' ')));
            // Each word takes 5 characters with its space, so a piece of 50 to 54 that ends in a
            // space holds exactly ten words. The last piece is whatever remains and has no size to
            // meet.
            if (i + 1 < segments.size())
                QVERIFY2(segments[i].size() >= 50 && segments[i].size() < 55, qPrintable(segments[i]));
        }
        // Nothing may be lost or doubled at the cuts. The text has no space at its end, yet its
        // last piece does, hence the one added here.
        QCOMPARE(segments.join(QString()), text + QLatin1Char(' '));
    }

    void shortTextGoesThroughTheRelayInOneRequest()
    {
        // Exactly 100 characters, a length that must still go out whole. The '&' and the space
        // show that the text is encoded before it joins the address.
        const QString text = QStringLiteral("a&b ") + QString(96, QLatin1Char('x'));
        QCOMPARE(text.size(), 100);
        m_tts->speakThroughTTS(text, QStringLiteral("en"));
        QTRY_COMPARE(m_player->clips.size(), 1);

        QCOMPARE(m_server->requestCount(), 1);
        const TestHttpServer::Request &request = m_server->lastRequest();
        QCOMPARE(request.method, QByteArrayLiteral("POST"));
        QCOMPARE(request.header("content-type"), QByteArrayLiteral("application/x-www-form-urlencoded"));
        // The address has '&' signs of its own. One left unencoded in the body would end the url
        // field there and cut off the rest.
        QVERIFY2(request.body.startsWith("url=") && !request.body.contains('&'), request.body.constData());
        QCOMPARE(relayedAddress(request),
                 kGoogleBase + QStringLiteral("q=") + QString::fromLatin1(TTSManager::encodeText(text))
                     + QStringLiteral("&tl=en"));
        QCOMPARE(m_player->clips.first(), QByteArrayLiteral("ID3clip"));
        QCOMPARE(m_player->lastContentType, QByteArrayLiteral("audio/mpeg"));
        QVERIFY(m_tts->isPlaying());

        m_player->end();
        QVERIFY(!m_tts->isPlaying());
        // Gives an unwanted further request time to arrive before the count is checked again.
        QTest::qWait(50);
        QCOMPARE(m_server->requestCount(), 1);
    }

    void longTextIsSpokenSegmentBySegment()
    {
        const QString text = words(46, QStringLiteral("abcd")) + QLatin1Char('e');
        const QStringList segments = TTSManager::splitLongText(text, QStringLiteral("en-us"));
        m_tts->speakThroughTTS(text, QStringLiteral("en-us"));
        // Each turn reads the request before ending its clip, because end() is what lets the next
        // segment go out and replace lastRequest().
        for (qsizetype i = 0; i < segments.size(); ++i) {
            QTRY_COMPARE(m_player->clips.size(), int(i + 1));
            const QString address = relayedAddress(m_server->lastRequest());
            QCOMPARE(queryValue(address, QStringLiteral("q")), QString::fromLatin1(TTSManager::encodeText(segments[i])));
            QCOMPARE(queryValue(address, QStringLiteral("tl")), QStringLiteral("en-us"));
            QCOMPARE(queryValue(address, QStringLiteral("idx")), QString::number(i));
            // textlen counts the characters of the plain segment, not of its encoded form: ten
            // words "abcd " count as 50, though encoding makes them 70 long.
            QCOMPARE(queryValue(address, QStringLiteral("textlen")), QString::number(segments[i].size()));
            QCOMPARE(queryValue(address, QStringLiteral("total")), QString::number(segments.size()));
            m_player->end();
        }
        QVERIFY(!m_tts->isPlaying());
        QTest::qWait(50);
        QCOMPARE(m_server->requestCount(), int(segments.size()));

        // The long speech is over: a short text goes out without segment fields.
        m_tts->speakThroughTTS(QStringLiteral("done"), QStringLiteral("en-us"));
        QTRY_COMPARE(m_player->clips.size(), int(segments.size() + 1));
        QCOMPARE(queryValue(relayedAddress(m_server->lastRequest()), QStringLiteral("idx")), QString());
    }

    void onlyTheNewestCallWaitsForThePlayingClip()
    {
        m_tts->speakThroughTTS(QStringLiteral("first"), QStringLiteral("en"));
        QTRY_COMPARE(m_player->clips.size(), 1);
        // Only one call can wait. "third" takes the place of "second", which is never requested,
        // and neither goes out while the first clip plays.
        m_tts->speakThroughTTS(QStringLiteral("second"), QStringLiteral("en"));
        m_tts->speakThroughTTS(QStringLiteral("third"), QStringLiteral("en"));
        QTest::qWait(50);
        QCOMPARE(m_server->requestCount(), 1);

        m_player->end();
        QTRY_COMPARE(m_player->clips.size(), 2);
        QCOMPARE(queryValue(relayedAddress(m_server->lastRequest()), QStringLiteral("q")), QStringLiteral("third"));
        m_player->end();
        QTest::qWait(50);
        QCOMPARE(m_server->requestCount(), 2);
    }

    void newCallDropsTheRestOfALongSpeech()
    {
        // 149 characters, which splitLongText cuts into three pieces, so two are still to come
        // when the new call is made.
        m_tts->speakThroughTTS(words(30, QStringLiteral("word")), QStringLiteral("en"));
        QTRY_COMPARE(m_player->clips.size(), 1);
        m_tts->speakThroughTTS(QStringLiteral("instead"), QStringLiteral("en"));
        m_player->end();
        QTRY_COMPARE(m_player->clips.size(), 2);
        const QString address = relayedAddress(m_server->lastRequest());
        QCOMPARE(queryValue(address, QStringLiteral("q")), QStringLiteral("instead"));
        // No idx means that "instead" went out as a speech of its own and not as a further segment
        // of the old one.
        QCOMPARE(queryValue(address, QStringLiteral("idx")), QString());
        m_player->end();
        QTest::qWait(50);
        QCOMPARE(m_server->requestCount(), 2);
    }

    void voiceRssGetsTheWholeTextWithTheKey()
    {
        // The manager already exists, so the change of service has to take effect on the next call
        // without building a new one.
        AppSettings::setOverride(TTSManager::USE_GOOGLE_TTS_SETTING, false);
        // 199 characters, more than the relay test above sends in one request, yet this service
        // must get them unsplit.
        const QString text = words(40, QStringLiteral("long"));
        m_tts->speakThroughTTS(text, QStringLiteral("en-gb"));
        QTRY_COMPARE(m_player->clips.size(), 1);
        QCOMPARE(m_server->requestCount(), 1);
        const TestHttpServer::Request &request = m_server->lastRequest();
        QCOMPARE(request.method, QByteArrayLiteral("GET"));
        QCOMPARE(request.path, kVoiceRssPath);
        QCOMPARE(request.rawQuery, QByteArrayLiteral("key=") + kKey.toLatin1() + QByteArrayLiteral("&src=")
                                       + TTSManager::encodeText(text)
                                       + QByteArrayLiteral("&f=11khz_16bit_mono&hl=en-gb"));
    }

    void keyIsNeverLogged()
    {
        AppSettings::setOverride(TTSManager::USE_GOOGLE_TTS_SETTING, false);
        // An error answer makes the manager report a failure, the moment when a request's full
        // address could end up in the log.
        m_server->route(kVoiceRssPath, [](const TestHttpServer::Request &) {
            return TestHttpServer::Response::text("no such voice", 404);
        });
        QSignalSpy failed(m_tts.get(), &TTSManager::speechFailed);
        messages.clear();
        const QtMessageHandler previous = qInstallMessageHandler(collectMessage);
        QLoggingCategory::setFilterRules(QStringLiteral("tallow.services.webspeech*=true"));
        m_tts->speakThroughTTS(QStringLiteral("hello"), QStringLiteral("en"));
        // Kept in a variable and checked only after the handler is restored: a failing QVERIFY
        // leaves the function at once and would leave collectMessage installed for the tests that
        // follow.
        const bool gotFailure = failed.wait(5000);
        qInstallMessageHandler(previous);
        QLoggingCategory::setFilterRules(QString());
        QVERIFY(gotFailure);

        // Without a single message the loop below would pass without having checked anything.
        QVERIFY(!messages.isEmpty());
        for (const QString &message : std::as_const(messages))
            QVERIFY2(!message.contains(kKey) && !message.contains(QStringLiteral("src=")), qPrintable(message));
        // The path must still be logged, so the message tells which service failed while its query
        // stays out.
        QVERIFY(messages.join(QLatin1Char('\n')).contains(kVoiceRssPath));
    }

    void failedRequestDoesNotHoldUpTheNextOne_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::newRow("server error") << QStringLiteral("error");
        QTest::newRow("connection dropped") << QStringLiteral("drop");
        QTest::newRow("no answer until the timeout") << QStringLiteral("silent");
        QTest::newRow("relay not set") << QStringLiteral("unset");
    }

    void failedRequestDoesNotHoldUpTheNextOne()
    {
        QFETCH(QString, failure);
        const QString failingPath = QStringLiteral("/relay/failing.php");
        if (failure == QLatin1String("error")) {
            m_server->route(failingPath, [](const TestHttpServer::Request &) {
                return TestHttpServer::Response::text("relay broke", 500);
            });
        } else if (failure == QLatin1String("drop")) {
            m_server->routeDropsConnection(failingPath);
        } else if (failure == QLatin1String("silent")) {
            m_server->routeNeverAnswers(failingPath);
        }
        if (failure == QLatin1String("unset"))
            AppSettings::setOverride(TTSManager::GOOGLE_TTS_RELAY_URL_SETTING, QString());
        else
            setRelay(failingPath);

        QSignalSpy failed(m_tts.get(), &TTSManager::speechFailed);
        m_tts->speakThroughTTS(QStringLiteral("lost"), QStringLiteral("en"));
        // True even with no relay set: the failure has to arrive later through the event loop,
        // since the spy's wait() below counts only signals that come while it waits.
        QVERIFY(m_tts->isPlaying());
        // The next call waits for the failed one, then goes to a working relay.
        m_tts->speakThroughTTS(QStringLiteral("heard"), QStringLiteral("en"));
        // Changed after both calls on purpose. The first has already taken the failing address,
        // while the waiting call must read the setting only when its turn comes.
        setRelay(kRelayPath);

        QVERIFY(failed.wait(5000));
        QTRY_COMPARE(m_player->clips.size(), 1);
        QCOMPARE(m_server->requestCount(kRelayPath), 1);
        QCOMPARE(queryValue(relayedAddress(m_server->lastRequest()), QStringLiteral("q")), QStringLiteral("heard"));
        // The network layer may send a request once more after a dropped connection.
        if (failure == QLatin1String("unset"))
            QCOMPARE(m_server->requestCount(failingPath), 0);
        else
            QVERIFY(m_server->requestCount(failingPath) >= 1);
        // One lost speech is reported once, however often the network layer tried it.
        QCOMPARE(failed.size(), 1);
    }

    void failedSegmentMovesOnToTheNext()
    {
        int calls = 0;
        m_server->route(kRelayPath, [&calls](const TestHttpServer::Request &) {
            // Only the second request fails, the one for idx 1. The player therefore gets the
            // clips of idx 0 and idx 2, and its second clip arrives without another end().
            return ++calls == 2 ? TestHttpServer::Response::text("busy", 503)
                                : TestHttpServer::Response::bytes("ID3clip", "audio/mpeg");
        });
        const QString text = words(30, QStringLiteral("word"));
        const int total = int(TTSManager::splitLongText(text, QStringLiteral("en")).size());
        QCOMPARE(total, 3);
        QSignalSpy failed(m_tts.get(), &TTSManager::speechFailed);
        m_tts->speakThroughTTS(text, QStringLiteral("en"));
        QTRY_COMPARE(m_player->clips.size(), 1);
        m_player->end();
        QTRY_COMPARE(m_player->clips.size(), 2);
        QCOMPARE(failed.size(), 1);
        QCOMPARE(queryValue(relayedAddress(m_server->lastRequest()), QStringLiteral("idx")), QStringLiteral("2"));
    }

    void mediaPlayerEndsUnplayableClipsAsFailures()
    {
        MediaSpeechPlayer player;
        QSignalSpy finished(&player, &SpeechPlayer::finished);
        player.play(QByteArrayLiteral("this is not sound"), QByteArrayLiteral("audio/mpeg"));
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 10000);
        QCOMPARE(finished.first().first().toBool(), false);
        // The same player is used again after a failure, now with an empty clip, which must also
        // end with a signal; otherwise the manager would wait for it for ever.
        player.play(QByteArray(), QByteArrayLiteral("audio/mpeg"));
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 2, 10000);
        // Leaves time for a second ending of the same clip, as each play() may report only one.
        QTest::qWait(100);
        QCOMPARE(finished.size(), 2);
    }

    void realPlayerFailureFreesTheClient()
    {
        // Built without a factory, so it uses its own player. The relay answers as usual, but
        // "ID3clip" is no playable sound, so the failure comes from playback and not from the
        // network.
        TTSManager tts;
        tts.setTransferTimeout(1000);
        QSignalSpy failed(&tts, &TTSManager::speechFailed);
        tts.speakThroughTTS(QStringLiteral("hello"), QStringLiteral("en"));
        QVERIFY(failed.wait(10000));
        QVERIFY(!tts.isPlaying());
    }
};

QTEST_MAIN(TestWebSpeech)
#include "tst_webspeech.moc"
