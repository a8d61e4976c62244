/*
 * Runs the web search and the set download against a local HTTP server and checks what comes out:
 * the request sent, the events raised and the term sets filled. Before each test the settings are
 * pointed at that server, with a short transfer timeout. A typical test then installs a route,
 * builds a manager or loader, attaches an EventLog, starts the request and lets a QTRY macro run
 * the event loop until an event arrives. Settings overrides and the manager singletons are shared
 * by the whole process, so they are undone after each test. Filtering and text clean-up are also
 * tested directly through static functions, without a request.
 */
#include "controller/ProfileDataManager.h"
#include "controller/QuizletDataLoader.h"
#include "controller/QuizletSearchManager.h"
#include "controller/TermsetDataManager.h"
#include "model/Quizlet.h"
#include "platform/AppSettings.h"
#include "support/TestHttpServer.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QtTest>

namespace {
// Letters and digits only, so it appears in an address without percent-encoding. Tests can
// therefore compare it with the raw request target and look for it in log messages as it stands.
const QString kClientId = QStringLiteral("TESTCLIENT4242ab");
const QString kSearchPath = QStringLiteral("/2.0/search/universal");
const QString kSetsPath = QStringLiteral("/2.0/sets");
// Given to the code under test as its transfer timeout. The waits in replyOutcomes and
// statusNoResultThenStallReportsOnce are derived from it and must stay longer than it, or a late
// second event would go unnoticed.
constexpr int kTimeoutMs = 300;

// The types of the events a dispatcher sent, in order.
class EventLog
{
public:
    // Only the listed types are recorded, so a test that must rule out an outcome has to list it
    // too. Attach the log before the event loop runs again, since events sent earlier are not
    // recorded.
    EventLog(EventDispatcher &dispatcher, const QStringList &types)
    {
        // Each handler captures this, so a log must stay where it was built. Tests declare it
        // after its dispatcher, which means it is destroyed first.
        for (const QString &type : types)
            m_listeners.listen(dispatcher, type, [this](Event &event) { sent << event.type(); });
    }
    QStringList sent;

private:
    // Declared after sent, so it is destroyed before the list that the handlers write to.
    ListenerGroup m_listeners;
};

// Reads a reply stored in the source tree. A file that can't be opened ends the whole run through
// qFatal instead of failing one test, since an empty body would look like a different kind of
// reply.
QByteArray fixture(const QString &name)
{
    QFile file(sourceDir() + QStringLiteral("/tests/fixtures/webapi/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return file.readAll();
}

// Malformed JSON gives an empty object here, because a null document is not an array and its
// object() is empty. A caller that expects an array then gets an empty one from toArray().
QJsonValue parsed(const QByteArray &json)
{
    const QJsonDocument document = QJsonDocument::fromJson(json);
    return document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
}

// A result as the search lists it: a header and no entries.
std::shared_ptr<QuizletTermSet> searchResult(qint32 id, const QString &title, int termCount = 20)
{
    // The term count is set on the header alone and is independent of the entries. While the set
    // has no entries, termCount() gives this number; once words are added it gives their number,
    // as downloadFillsQueuedSets checks with 33 and 1.
    auto header = std::make_shared<QuizletSetData>();
    header->setId(id);
    header->setName(title);
    header->setTerm_count(termCount);
    return std::make_shared<QuizletTermSet>(header);
}

// Lists the terms in entry order, so that comparing the list checks the order as well as the
// contents.
QStringList termsOf(const TermSet &set)
{
    QStringList terms;
    for (const auto &entry : set.entries().values())
        terms << entry->term();
    return terms;
}

// Global because a Qt message handler is a plain function pointer and can't carry captured state.
// It keeps growing while the handler is installed, so the test clears it first.
QStringList capturedLog;
void captureMessage(QtMsgType, const QMessageLogContext &, const QString &message) { capturedLog << message; }
} // namespace

// QtTest finds the private slots by name. A slot with a matching _data slot runs once for each row
// of that table, and init() and cleanup() run around each row, so rows don't share a server or a
// profile.
class TestWebApi : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void searchAddress_data();
    void searchAddress();
    void setIdsJoinedInQueueOrder();
    void replyOutcomes_data();
    void replyOutcomes();
    void oversizeReplyIsDroppedUnread_data();
    void oversizeReplyIsDroppedUnread();
    void statusNoResultThenStallReportsOnce();
    void textLoaderKeepsAnyReply();
    void searchListsUsableResults();
    void searchTitles_data();
    void searchTitles();
    void newerSearchDropsOlderReply();
    void downloadFillsQueuedSets();
    void hugeHeaderTextsAreShortened();
    void termFilter_data();
    void termFilter();
    void keptTermsAreNumberedInOrder();
    void setOverWhatItsRatingsHoldGetsNoTerms_data();
    void setOverWhatItsRatingsHoldGetsNoTerms();
    void processJSONQTSBuildsASavedSet();
    void processJSONQTSRefusesNonSets();
    void loaderMayBeDroppedFromItsOwnEvent_data();
    void loaderMayBeDroppedFromItsOwnEvent();
    void loadWithNothingQueuedRaises();
    void apiAddressThatIsNotHttpFails();
    void clientIdIsNeverLogged();

private:
    // Gives the search and the download the same reply, so that one table row can check how both
    // react to it.
    void answerBoth(const TestHttpServer::Response &response);

    // Made before the managers load and dropped after they are reset, so that it outlives their
    // use of it.
    std::unique_ptr<TemporaryProfile> m_profile;
    std::unique_ptr<TestHttpServer> m_server;
};

// The order matters: the temporary profile has to exist before the managers load, and the server
// has to listen before its address is stored as the API base. If listen() fails, QtTest skips the
// test function.
void TestWebApi::init()
{
    m_profile = std::make_unique<TemporaryProfile>();
    ProfileDataManager::instance().load();
    TermsetDataManager::getInstance().loadCachedTermSets();
    m_server = std::make_unique<TestHttpServer>();
    QVERIFY(m_server->listen());
    AppSettings::setOverride(Quizlet::API_BASE_SETTING, m_server->url().toString());
    AppSettings::setOverride(Quizlet::CLIENT_ID_SETTING, kClientId);
    AppSettings::setOverride(Quizlet::TRANSFER_TIMEOUT_SETTING, kTimeoutMs);
}

// Undoes init() in roughly the reverse order. The singletons are reset before the temporary
// profile goes, and a set cached by one test is not there to be filtered out of the search results
// of the next.
void TestWebApi::cleanup()
{
    AppSettings::clearOverrides();
    m_server.reset();
    TermsetDataManager::resetForTests();
    ProfileDataManager::resetForTests();
    m_profile.reset();
}

void TestWebApi::answerBoth(const TestHttpServer::Response &response)
{
    // The handlers run later, from the event loop, so they hold their own copy of the response
    // instead of a reference to the argument.
    m_server->route(kSearchPath, [response](const TestHttpServer::Request &) { return response; });
    m_server->route(kSetsPath, [response](const TestHttpServer::Request &) { return response; });
}

// The second column is the encoded text exactly as it must appear after "&q=". Letters, digits and
// "-._~" stay; other characters become the upper-case hex of their UTF-8 bytes, so "é" turns into
// the two bytes %C3%A9.
void TestWebApi::searchAddress_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("query");

    QTest::newRow("ampersand and spaces") << QStringLiteral("cat & dog") << QByteArray("cat%20%26%20dog");
    // These characters would change the meaning of the address if sent raw: "#" would end the
    // query and "+" is often read as a space.
    QTest::newRow("query delimiters") << QStringLiteral("a+b=c#d?e/f") << QByteArray("a%2Bb%3Dc%23d%3Fe%2Ff");
    QTest::newRow("unreserved stay") << QStringLiteral("Az09-._~") << QByteArray("Az09-._~");
    QTest::newRow("per cent sign") << QStringLiteral("100%") << QByteArray("100%25");
    QTest::newRow("UTF-8 bytes, upper-case hex") << QStringLiteral("été 日本")
                                                  << QByteArray("%C3%A9t%C3%A9%20%E6%97%A5%E6%9C%AC");
    QTest::newRow("quotes and brackets") << QStringLiteral("\"x\" [y] 'z'") << QByteArray("%22x%22%20%5By%5D%20%27z%27");
    QTest::newRow("empty") << QString() << QByteArray();
}

void TestWebApi::searchAddress()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, query);
    m_server->route(kSearchPath, [](const TestHttpServer::Request &) {
        return TestHttpServer::Response::json(R"({"items": []})");
    });

    QuizletSearchManager manager;
    EventLog log(manager, {QuizletSearchManager::SEARCH_RETURNED});
    manager.getSetsForTerm(text);
    QTRY_COMPARE(log.sent.size(), 1);

    QCOMPARE(m_server->lastRequest().method, QByteArray("GET"));
    // Compared as the raw target. A parsed query would already be decoded and would hide a wrong
    // or missing escape. The order of the parameters is therefore part of the check too.
    QCOMPARE(m_server->lastRequest().target,
             "/2.0/search/universal?client_id=" + kClientId.toUtf8() + "&q=" + query);
}

// Three queued sets go out as a single request. The ids are unsorted on purpose, since 9,120,415
// would show that the queue order was lost, and the commas between them must stay unencoded.
void TestWebApi::setIdsJoinedInQueueOrder()
{
    m_server->route(kSetsPath, [](const TestHttpServer::Request &) { return TestHttpServer::Response::json("[]"); });

    QuizletDataLoader loader;
    for (const qint32 id : {415, 9, 120})
        loader.queueSetToLoad(searchResult(id, QStringLiteral("set")));
    EventLog log(loader, {QuizletDataLoader::COMPLETE});
    loader.load();
    QTRY_COMPARE(log.sent.size(), 1);

    QCOMPARE(m_server->requestCount(), 1);
    QCOMPARE(m_server->lastRequest().target, "/2.0/sets?client_id=" + kClientId.toUtf8() + "&set_ids=415,9,120");
}

// The search tells "no result" from an error, while the download reports LOAD_FAILED for both. A
// reply counts as "no result" when its status is 400, or when its status is 200 and the body has
// the number 400 as http_code.
void TestWebApi::replyOutcomes_data()
{
    QTest::addColumn<QString>("serve");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("searchOutcome");
    QTest::addColumn<QString>("loadOutcome");

    const QString returned = QuizletSearchManager::SEARCH_RETURNED;
    const QString noResult = QuizletSearchManager::SEARCH_NORESULT;
    const QString failed = QuizletSearchManager::SEARCH_ERROR;
    const QString complete = QuizletDataLoader::COMPLETE;
    const QString loadFailed = QuizletDataLoader::LOAD_FAILED;
    const QString answer = QStringLiteral("answer");

    QTest::newRow("status 400") << answer << 400 << QByteArray("{}") << noResult << loadFailed;
    QTest::newRow("status 400, http_code body")
        << answer << 400 << QByteArray(R"({"http_code": 400, "error": "invalid_request"})") << noResult << loadFailed;
    QTest::newRow("status 200, http_code 400") << answer << 200 << QByteArray(R"({"http_code": 400})") << noResult
                                               << loadFailed;
    // Only the value 400 is special in a body. Other codes, and 400 written as text in the next
    // row, are treated as an ordinary reply that happens to list nothing.
    QTest::newRow("status 200, http_code 404") << answer << 200 << QByteArray(R"({"http_code": 404})") << returned
                                               << complete;
    QTest::newRow("http_code 400 as text") << answer << 200 << QByteArray(R"({"http_code": "400"})") << returned
                                           << complete;
    // The body is valid here, which shows that a failing status decides the outcome before the
    // contents are looked at.
    QTest::newRow("status 500") << answer << 500 << QByteArray(R"({"items": []})") << failed << loadFailed;
    QTest::newRow("status 404") << answer << 404 << QByteArray("not here") << failed << loadFailed;
    // With a status of 403 the http_code in the body no longer counts, so the search reports an
    // error and not "no result".
    QTest::newRow("status 403, http_code 400 body")
        << answer << 403 << QByteArray(R"({"http_code": 400})") << failed << loadFailed;
    // A reply that is not JSON is a failure, even with status 200.
    QTest::newRow("malformed JSON") << answer << 200 << QByteArray(R"({"items": [{"type": "set",)") << failed
                                    << loadFailed;
    QTest::newRow("HTML error page") << answer << 200 << QByteArray("<html><body>Bad gateway</body></html>")
                                     << failed << loadFailed;
    QTest::newRow("empty body") << answer << 200 << QByteArray() << failed << loadFailed;
    QTest::newRow("empty array") << answer << 200 << QByteArray("[]") << returned << complete;
    // Well-formed JSON of an unexpected shape is not a failure. The search returns an empty list
    // and the download completes without changing the queued set.
    QTest::newRow("items of the wrong type") << answer << 200 << QByteArray(R"({"items": "none"})") << returned
                                             << complete;
    QTest::newRow("array of non-objects") << answer << 200 << QByteArray(R"([1, "two", null, [3]])") << returned
                                          << complete;
    // These rows never give a full reply, so the status and body columns are unused.
    QTest::newRow("no answer") << QStringLiteral("never") << 0 << QByteArray() << failed << loadFailed;
    QTest::newRow("dropped connection") << QStringLiteral("drop") << 0 << QByteArray() << failed << loadFailed;
    QTest::newRow("trickling reply") << QStringLiteral("trickle") << 0 << QByteArray() << failed << loadFailed;
}

// Each reply ends a search and a download with exactly one outcome; a failed
// download leaves its queued set as it was.
void TestWebApi::replyOutcomes()
{
    QFETCH(QString, serve);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QString, searchOutcome);
    QFETCH(QString, loadOutcome);

    if (serve == QLatin1String("never")) {
        m_server->routeNeverAnswers(kSearchPath);
        m_server->routeNeverAnswers(kSetsPath);
    } else if (serve == QLatin1String("drop")) {
        m_server->routeDropsConnection(kSearchPath);
        m_server->routeDropsConnection(kSetsPath);
    } else if (serve == QLatin1String("trickle")) {
        // A byte every 20 ms never stalls, but would take 20 s in all.
        const TestHttpServer::Stream trickle{1000, 1, 20};
        m_server->routeStreams(kSearchPath, trickle);
        m_server->routeStreams(kSetsPath, trickle);
    } else {
        answerBoth(TestHttpServer::Response::json(body, status));
    }

    QuizletSearchManager manager;
    EventLog searchLog(manager, {QuizletSearchManager::SEARCH_RETURNED, QuizletSearchManager::SEARCH_ERROR,
                                 QuizletSearchManager::SEARCH_NORESULT});
    // The list comes back at once and is empty. It is filled later, when the reply arrives, so the
    // test keeps it to check that none of these replies adds anything.
    const auto results = manager.getSetsForTerm(QStringLiteral("verbs"));

    const auto queued = searchResult(9, QStringLiteral("Search header"), 30);
    // Gives the set a term that a careless clear or refill would lose. None of the bodies in the
    // table holds a set with id 9, so the term must survive the rows that end in COMPLETE as well.
    queued->addWord(QStringLiteral("kept"), QStringLiteral("from an earlier preview"));
    QuizletDataLoader loader;
    loader.queueSetToLoad(queued);
    EventLog loadLog(loader, {QuizletDataLoader::COMPLETE, QuizletDataLoader::LOAD_FAILED});
    loader.load();

    // Both requests run at the same time, so the test waits until each has reported before it
    // starts the extra wait.
    QTRY_VERIFY(!searchLog.sent.isEmpty() && !loadLog.sent.isEmpty());
    // Long enough for a late second outcome or the transfer timeout to show.
    QTest::qWait(kTimeoutMs + 200);
    // The whole list is compared with a single entry, so a repeated event or a second, different
    // outcome fails the test as much as a wrong one.
    QCOMPARE(searchLog.sent, QStringList{searchOutcome});
    QCOMPARE(loadLog.sent, QStringList{loadOutcome});
    QVERIFY(results->isEmpty());
    QCOMPARE(queued->name(), QStringLiteral("Search header"));
    QCOMPARE(termsOf(*queued), QStringList{QStringLiteral("kept")});
}

void TestWebApi::oversizeReplyIsDroppedUnread_data()
{
    // With a declared length the excess is known from the headers. Without one it shows only by
    // counting the bytes as they arrive, so both ways have to be covered.
    QTest::addColumn<bool>("declareLength");
    QTest::newRow("length declared") << true;
    QTest::newRow("length not declared") << false;
}

// A reply over the limit fails as soon as it is seen to be, and the rest of
// it is never read.
void TestWebApi::oversizeReplyIsDroppedUnread()
{
    QFETCH(bool, declareLength);
    constexpr qint64 limit = 1024 * 1024;
    // 64 MiB against a limit of 1 MiB. The wide gap lets the test tell a dropped transfer from one
    // that was read to the end and rejected afterwards.
    constexpr qint64 body = 64 * limit;
    AppSettings::setOverride(Quizlet::MAX_REPLY_BYTES_SETTING, limit);
    TestHttpServer::Stream huge;
    huge.bodyBytes = body;
    huge.declareLength = declareLength;
    m_server->routeStreams(kSearchPath, huge);
    m_server->routeStreams(kSetsPath, huge);

    QuizletSearchManager manager;
    EventLog searchLog(manager, {QuizletSearchManager::SEARCH_RETURNED, QuizletSearchManager::SEARCH_ERROR,
                                 QuizletSearchManager::SEARCH_NORESULT});
    manager.getSetsForTerm(QStringLiteral("verbs"));
    QuizletDataLoader loader;
    loader.queueSetToLoad(searchResult(9, QStringLiteral("Search header")));
    EventLog loadLog(loader, {QuizletDataLoader::COMPLETE, QuizletDataLoader::LOAD_FAILED});
    loader.load();

    QTRY_VERIFY(!searchLog.sent.isEmpty() && !loadLog.sent.isEmpty());
    QCOMPARE(searchLog.sent, QStringList{QuizletSearchManager::SEARCH_ERROR});
    QCOMPARE(loadLog.sent, QStringList{QuizletDataLoader::LOAD_FAILED});
    // Gives the server time to go on streaming if a connection were still being read.
    QTest::qWait(100);
    // The server may have written more than the limit before it notices the dropped connection, as
    // sockets buffer data. A quarter of the body, 16 MiB, leaves room for that and is still far
    // from the full 64 MiB.
    QVERIFY2(m_server->streamedBytes() < body / 4, qPrintable(QString::number(m_server->streamedBytes())));
}

// A 400 is reported as soon as it is seen; the request then stalls and times
// out, which must not turn into a second outcome.
void TestWebApi::statusNoResultThenStallReportsOnce()
{
    // In chunked coding "5" announces five bytes, but only "ab" follows. The client gets the
    // status and headers and then waits for three bytes that never come, which is what starts the
    // stall.
    TestHttpServer::Response stalled = TestHttpServer::Response::json("5\r\nab", 400);
    stalled.headers.append(qMakePair(QByteArray("Transfer-Encoding"), QByteArray("chunked")));
    answerBoth(stalled);

    // Uses the loader directly and not through the manager, so that a second event from the loader
    // itself would be seen and not filtered out on the way.
    QuizletSearchLoader loader(QuizletSearchManager::searchAddress(QStringLiteral("stall")));
    EventLog log(loader, {QuizletSearchLoader::NO_RESULT, TextAssetLoader::FAULT, TextAssetLoader::COMPLETE});
    loader.load();
    QTRY_COMPARE(log.sent, QStringList{QuizletSearchLoader::NO_RESULT});
    // Twice the transfer timeout, so the stalled request has certainly timed out before the log is
    // checked again.
    QTest::qWait(kTimeoutMs * 2);
    QCOMPARE(log.sent, QStringList{QuizletSearchLoader::NO_RESULT});
    QCOMPARE(loader.lastStatus(), 400);
    // A no-result reply is an outcome but not loaded data, so loaded() stays false although the
    // status is known.
    QVERIFY(!loader.loaded());
}

// The plain loader knows nothing of the service's no-result replies.
void TestWebApi::textLoaderKeepsAnyReply()
{
    m_server->route(QStringLiteral("/text"), [](const TestHttpServer::Request &) {
        // Contains an http_code of 400 but is not valid JSON because of the trailing words. The
        // loader must still complete and hand over the bytes unchanged, while resultObject() stays
        // undefined.
        return TestHttpServer::Response::text(R"({"http_code": 400} and more)");
    });
    m_server->route(QStringLiteral("/bad"), [](const TestHttpServer::Request &) {
        return TestHttpServer::Response::json(R"({"http_code": 400})", 400);
    });

    TextAssetLoader text(m_server->url(QStringLiteral("/text")));
    EventLog textLog(text, {TextAssetLoader::COMPLETE, TextAssetLoader::FAULT});
    text.load();
    QVERIFY(!text.loaded());
    QTRY_COMPARE(textLog.sent, QStringList{TextAssetLoader::COMPLETE});
    QVERIFY(text.loaded());
    QCOMPARE(text.data(), QByteArray(R"({"http_code": 400} and more)"));
    QVERIFY(text.resultObject().isUndefined());

    // The same status that the search loader reports as NO_RESULT is a plain FAULT here, because
    // the distinction belongs to the search loader.
    TextAssetLoader bad(m_server->url(QStringLiteral("/bad")));
    EventLog badLog(bad, {TextAssetLoader::COMPLETE, TextAssetLoader::FAULT});
    bad.load();
    QTRY_COMPARE(badLog.sent, QStringList{TextAssetLoader::FAULT});
    QVERIFY(!bad.loaded());
}

void TestWebApi::searchListsUsableResults()
{
    const auto saved = searchResult(4242, QStringLiteral("Already saved"), 80);
    // Must happen before the search: results whose id is already in the cache are left out of the
    // list.
    TermsetDataManager::getInstance().cacheTermSet(saved);
    answerBoth(TestHttpServer::Response::json(fixture(QStringLiteral("search_reply.json"))));

    QuizletSearchManager manager;
    EventLog log(manager, {QuizletSearchManager::SEARCH_RETURNED});
    const auto results = manager.getSetsForTerm(QStringLiteral("kitchen"));
    QVERIFY(results->isEmpty());
    // The list that was empty above is the same object the manager fills, so it can be read as
    // soon as the event is logged.
    QTRY_COMPARE(log.sent.size(), 1);

    // Not a set, 11 terms, already saved and a text id are left out.
    QStringList listed;
    for (const auto &set : *results)
        listed << QStringLiteral("%1 %2 %3").arg(set->quizletID()).arg(set->name()).arg(set->termCount());
    // The smallest set listed has 12 terms and the one with 11 is dropped, which pins the lower
    // limit. In the last entry the two spaces stand around an empty name: a set without a usable
    // title is still listed.
    QCOMPARE(listed, (QStringList{QStringLiteral("5001 Kitchen verbs 30"), QStringLiteral("5004 Tom & Jerry 12"),
                                  QStringLiteral("5007  25")}));
    const QuizletTermSet &first = *results->first();
    QCOMPARE(first.set()->description(), QStringLiteral("Cooking words"));
    QCOMPARE(first.lang_terms(), QStringLiteral("en"));
    QCOMPARE(first.lang_definitions(), QStringLiteral("de"));
    // A search result carries its header only. Its terms come with a later download.
    QCOMPARE(first.entries().length(), 0);
}

// A title is cut at the first tag and its entities are decoded after that. The order matters:
// "&lt;i&gt; verbs" becomes "<i> verbs" and is kept whole, whereas decoding first would turn it
// into a tag and cut everything.
void TestWebApi::searchTitles_data()
{
    QTest::addColumn<QJsonValue>("title");
    QTest::addColumn<QString>("expected");

    QTest::newRow("plain") << QJsonValue(QStringLiteral("Phrasal verbs")) << QStringLiteral("Phrasal verbs");
    QTest::newRow("XML entity") << QJsonValue(QStringLiteral("Tom &amp; Jerry")) << QStringLiteral("Tom & Jerry");
    QTest::newRow("numeric references") << QJsonValue(QStringLiteral("caf&#233; &#x263A;"))
                                        << QStringLiteral("café ☺");
    QTest::newRow("text before a tag") << QJsonValue(QStringLiteral("Verbs <i>B1</i>")) << QStringLiteral("Verbs ");
    // Cutting at a tag that stands at the very start leaves nothing, and the result is listed with
    // an empty name.
    QTest::newRow("starts with a tag") << QJsonValue(QStringLiteral("<i>B1</i> verbs")) << QString();
    QTest::newRow("starts with a closing tag") << QJsonValue(QStringLiteral("</i> verbs")) << QString();
    QTest::newRow("encoded tag is text") << QJsonValue(QStringLiteral("&lt;i&gt; verbs"))
                                         << QStringLiteral("<i> verbs");
    // A "<" counts as a tag only when it is part of one, so comparisons and stray signs in
    // ordinary titles don't cut the text.
    QTest::newRow("lone less-than") << QJsonValue(QStringLiteral("a < b")) << QStringLiteral("a < b");
    QTest::newRow("less-than without a tag") << QJsonValue(QStringLiteral("x<y and 3<4"))
                                             << QStringLiteral("x<y and 3<4");
    QTest::newRow("bare ampersands") << QJsonValue(QStringLiteral("R&D & AT&T")) << QStringLiteral("R&D & AT&T");
    QTest::newRow("HTML entity") << QJsonValue(QStringLiteral("caf&eacute;")) << QStringLiteral("café");
    // The cut falls at the inner "<!ENTITY", not at the outer "<!DOCTYPE", which has no closing
    // ">" before the next "<". The entity is never defined, so "&x;" stays as written.
    QTest::newRow("declaration defines nothing")
        << QJsonValue(QStringLiteral("&x; <!DOCTYPE r [<!ENTITY x \"boom\">]>&x;")) << QStringLiteral("&x; <!DOCTYPE r [");
    QTest::newRow("controls only") << QJsonValue(QStringLiteral("\x01\x02")) << QString();
    // The ellipsis counts towards the limit and replaces the space after the last whole word. With
    // a limit of 20, for example, 20 / 6 - 1 gives two full "verbs " and then "verbs…", 18
    // characters in all, because a third full word and its ellipsis would not be followed by room
    // for a fourth.
    QTest::newRow("huge") << QJsonValue(QStringLiteral("verbs ").repeated(200000))
                          << QStringLiteral("verbs ").repeated(Quizlet::MAX_TEXT_LENGTH / 6 - 1)
            + QStringLiteral("verbs…");
    QTest::newRow("empty") << QJsonValue(QStringLiteral("")) << QString();
    // A title that is not text, or is absent, gives an empty name instead of dropping the result.
    QTest::newRow("a number") << QJsonValue(42) << QString();
    QTest::newRow("missing") << QJsonValue(QJsonValue::Undefined) << QString();
}

void TestWebApi::searchTitles()
{
    QFETCH(QJsonValue, title);
    QFETCH(QString, expected);

    // The type, id and term count are all acceptable, so the title is the only thing that can
    // affect the outcome. An undefined title stands for a reply without that key.
    QJsonObject item{{"type", "set"}, {"id", 31}, {"term_count", 40}};
    if (!title.isUndefined())
        item.insert(QStringLiteral("title"), title);
    const auto results = QuizletSearchManager::resultsOf(QJsonObject{{"items", QJsonArray{item}}});
    QCOMPARE(results.size(), 1);
    QCOMPARE(results.first()->name(), expected);
}

// Starting a search makes the manager ignore the reply to the one before it. Each call has its own
// result list, so a caller that still holds an older list sees it stay as it was.
void TestWebApi::newerSearchDropsOlderReply()
{
    m_server->route(kSearchPath, [](const TestHttpServer::Request &request) {
        const QString q = request.query.queryItemValue(QStringLiteral("q"));
        // The older search is answered with an error on purpose. If its reply were still heard, a
        // SEARCH_ERROR would show up in the log, whichever of the two replies came first.
        if (q == QLatin1String("old"))
            return TestHttpServer::Response::json("server error", 500);
        return TestHttpServer::Response::json(
            R"({"items": [{"type": "set", "id": 77, "title": "New", "term_count": 20}]})");
    });

    QuizletSearchManager manager;
    EventLog log(manager, {QuizletSearchManager::SEARCH_RETURNED, QuizletSearchManager::SEARCH_ERROR,
                           QuizletSearchManager::SEARCH_NORESULT});
    const auto older = manager.getSetsForTerm(QStringLiteral("old"));
    const auto newer = manager.getSetsForTerm(QStringLiteral("new"));
    QVERIFY(older != newer);
    QTRY_COMPARE(log.sent.size(), 1);
    // Leaves time for a late reply to the older search, which would add a second entry to the log.
    QTest::qWait(100);

    QCOMPARE(log.sent, QStringList{QuizletSearchManager::SEARCH_RETURNED});
    QVERIFY(older->isEmpty());
    QCOMPARE(newer->size(), 1);
    QCOMPARE(newer->first()->quizletID(), 77);

    // The same text again is a new search with a list of its own.
    const auto again = manager.getSetsForTerm(QStringLiteral("new"));
    QVERIFY(again != newer && again->isEmpty());
    QTRY_COMPARE(again->size(), 1);
    // The third reply lists the same set 77 again. It must go into the new list only, so the
    // previous one still holds one result and not two.
    QCOMPARE(newer->size(), 1);
}

// The three queued sets cover the cases: one without terms, one whose terms are replaced, and one
// that the reply doesn't mention. The loader fills the queued objects themselves, so the test
// reads the results through the pointers it queued.
void TestWebApi::downloadFillsQueuedSets()
{
    answerBoth(TestHttpServer::Response::json(fixture(QStringLiteral("sets_reply.json"))));

    const auto colours = searchResult(415, QStringLiteral("Colours (search)"));
    const auto weather = searchResult(9, QStringLiteral("Weather (search)"));
    weather->addWord(QStringLiteral("old term"), QStringLiteral("replaced by the download"));
    const auto missing = searchResult(120, QStringLiteral("Not in the reply"), 33);
    missing->addWord(QStringLiteral("earlier preview"), QStringLiteral("stays"));

    QuizletDataLoader loader;
    for (const auto &set : {colours, weather, missing})
        loader.queueSetToLoad(set);
    EventLog log(loader, {QuizletDataLoader::COMPLETE, QuizletDataLoader::LOAD_FAILED});
    loader.load();
    QTRY_COMPARE(log.sent, QStringList{QuizletDataLoader::COMPLETE});

    // The downloaded title is taken as sent, without decoding.
    QCOMPARE(weather->name(), QStringLiteral("Sun &amp; rain"));
    QCOMPARE(weather->set()->description(), QStringLiteral("Weather words"));
    QCOMPARE(weather->lang_definitions(), QStringLiteral("es"));
    // "old term" is gone: downloaded terms replace those the set had and are not added to them.
    // Unlike the title above, terms are decoded, which gives "rain & hail".
    QCOMPARE(termsOf(*weather), (QStringList{QStringLiteral("sunny"), QStringLiteral("rain & hail"),
                                             QStringLiteral("fog")}));
    const auto weatherEntries = weather->entries().values();
    QVERIFY(!weatherEntries[0]->hasImage());
    QCOMPARE(weatherEntries[1]->image(), QStringLiteral("https://img.example/rain.jpg"));
    QVERIFY(!weatherEntries[2]->hasImage());

    QCOMPARE(colours->name(), QStringLiteral("Colours"));
    QCOMPARE(colours->set()->description(), QString(""));
    QCOMPARE(termsOf(*colours), (QStringList{QStringLiteral("red"), QStringLiteral("blue")}));
    QCOMPARE(colours->entries().values().first()->definition(), QStringLiteral("the colour of blood"));

    QCOMPARE(missing->name(), QStringLiteral("Not in the reply"));
    QCOMPARE(termsOf(*missing), QStringList{QStringLiteral("earlier preview")});
    // The header said 33, but the set has one entry, and termCount() goes by the entries as soon
    // as there are any.
    QCOMPARE(missing->termCount(), 1);
}

// A downloaded title stays as sent, only shortened at a word.
void TestWebApi::hugeHeaderTextsAreShortened()
{
    // The repeated piece is 16 characters long, counting "&amp;" as five and the final space,
    // which makes 1,600,000 characters in all.
    const QString words = QStringLiteral("Tom &amp; Jerry ").repeated(100000);
    const QuizletSetData header(QJsonObject{{"id", 5}, {"title", words}, {"description", words}});
    for (const QString &text : {header.name(), header.description()}) {
        // The exact size together with the ending "Jerry…" holds only while MAX_TEXT_LENGTH is a
        // multiple of 16, so that the ellipsis takes the place of the last space in a piece. A
        // different limit would need other words here.
        QCOMPARE(text.size(), Quizlet::MAX_TEXT_LENGTH);
        // Without its ellipsis the text must be an exact start of what was sent, which shows that
        // nothing was decoded or cleaned.
        QVERIFY(words.startsWith(text.chopped(1)));
        QVERIFY(text.endsWith(QStringLiteral("Jerry…")));
    }
}

// A term is kept when it is text of 2 to 150 characters, counted after decoding. A poor definition
// or picture never drops the term; that field is just left empty. For rows that are not kept, the
// last three columns are unused.
void TestWebApi::termFilter_data()
{
    QTest::addColumn<QJsonObject>("element");
    QTest::addColumn<bool>("kept");
    QTest::addColumn<QString>("term");
    QTest::addColumn<QString>("definition");
    QTest::addColumn<QString>("image");

    const QString def = QStringLiteral("meaning");
    // Builds an element that is acceptable except for the parts a row passes in. Without a picture
    // argument it has a null image, which must read as no picture.
    const auto element = [&](const QJsonValue &term, const QJsonValue &image = QJsonValue::Null) {
        return QJsonObject{{"id", 1}, {"term", term}, {"definition", def}, {"image", image}, {"rank", 0}};
    };
    const auto picture = [](const QString &url) { return QJsonObject{{"url", url}, {"width", 10}}; };
    const QString a150(150, QLatin1Char('a'));

    QTest::newRow("1 character") << element("a") << false << QString() << QString() << QString();
    QTest::newRow("2 characters") << element("ab") << true << "ab" << def << QString();
    QTest::newRow("150 characters") << element(a150) << true << a150 << def << QString();
    QTest::newRow("151 characters") << element(a150 + "a") << false << QString() << QString() << QString();
    QTest::newRow("decoded length counts: 1 character") << element("&amp;") << false << QString() << QString()
                                                        << QString();
    QTest::newRow("decoded length counts: 2 characters")
        << element("&amp;&amp;") << true << QStringLiteral("&&") << def << QString();
    // 125 letters and 25 times "&amp;" are 250 characters as sent, but 150 once decoded, which is
    // exactly the longest term allowed. Measuring before decoding would drop it.
    QTest::newRow("decoded under 150, raw over")
        << element(QString(125, 'b') + QStringLiteral("&amp;").repeated(25)) << true
        << QString(125, 'b') + QString(25, '&') << def << QString();
    QTest::newRow("decoded over 150") << element(a150 + "&eacute;") << false << QString() << QString()
                                      << QString();
    // Here the decoded characters are control characters. They are removed, which leaves too
    // little for a term even though the text as sent is long enough.
    QTest::newRow("blank once decoded") << element("&#1;&#2;") << false << QString() << QString() << QString();
    QTest::newRow("controls only") << element(QStringLiteral("\x01\x02\x03")) << false << QString() << QString()
                                   << QString();
    QTest::newRow("R&D") << element("R&D") << true << "R&D" << def << QString();
    QTest::newRow("rock & roll") << element("rock & roll") << true << "rock & roll" << def << QString();
    QTest::newRow("AT&T") << element("AT&T") << true << "AT&T" << def << QString();
    QTest::newRow("x<y") << element("x<y") << true << "x<y" << def << QString();
    QTest::newRow("HTML entity") << element("caf&eacute;&nbsp;au lait") << true
                                 << QStringLiteral("café\u00A0au lait") << def << QString();
    // The NUL is taken out and the rest kept, so one stray control character doesn't cost the
    // whole term.
    QTest::newRow("NUL inside") << element(QStringLiteral("go") + QChar(0) + QStringLiteral(" on")) << true
                                << "go on" << def << QString();
    QTest::newRow("huge term") << element(QString(100000, 'x')) << false << QString() << QString() << QString();
    QTest::newRow("term a number") << element(42) << false << QString() << QString() << QString();
    QTest::newRow("term null") << element(QJsonValue::Null) << false << QString() << QString() << QString();
    QTest::newRow("term missing") << QJsonObject{{"definition", def}} << false << QString() << QString()
                                  << QString();
    // Terms are not cut at tags as search titles are, so the markup stays as plain text.
    QTest::newRow("term begins with a tag") << element("<b>run</b> out") << true << "<b>run</b> out" << def
                                            << QString();
    QTest::newRow("lone less-than") << element("a < b") << true << "a < b" << def << QString();
    // A missing definition, or one that is not text, becomes empty while the term is kept.
    QTest::newRow("definition missing") << QJsonObject{{"term", "go on"}} << true << "go on" << QString("")
                                        << QString();
    QTest::newRow("definition a number") << QJsonObject{{"term", "go on"}, {"definition", 7}} << true << "go on"
                                         << QString("") << QString();
    QTest::newRow("definition decoded")
        << QJsonObject{{"term", "go on"}, {"definition", "to continue &lt;sth&gt; &#8211; &quot;go on!&quot;"}}
        << true << "go on" << QStringLiteral("to continue <sth> – \"go on!\"") << QString();
    QTest::newRow("definition with everyday text")
        << QJsonObject{{"term", "go on"}, {"definition", "R&D, AT&T & fish&chips; x<y"}} << true << "go on"
        << QStringLiteral("R&D, AT&T & fish&chips; x<y") << QString();
    // A text of exactly the limit stays whole. The rows below go over it and are shortened.
    const QString longest(Quizlet::MAX_TEXT_LENGTH, 'd');
    QTest::newRow("longest definition") << QJsonObject{{"term", "go on"}, {"definition", longest}} << true
                                        << "go on" << longest << QString();
    // With no space to cut at, the text is cut at the limit itself: one character less than the
    // maximum, plus the ellipsis, comes to exactly MAX_TEXT_LENGTH.
    QTest::newRow("huge definition")
        << QJsonObject{{"term", "go on"}, {"definition", QString(1000000, 'd')}} << true << "go on"
        << QString(Quizlet::MAX_TEXT_LENGTH - 1, 'd') + QStringLiteral("…") << QString();
    // The same reckoning as for the huge search title, with five characters to a word: the
    // division rounds down, and the last word has an ellipsis where its space was.
    QTest::newRow("huge definition cut at a word")
        << QJsonObject{{"term", "go on"}, {"definition", QStringLiteral("word ").repeated(100000)}} << true
        << "go on" << QStringLiteral("word ").repeated(Quizlet::MAX_TEXT_LENGTH / 5 - 1) + QStringLiteral("word…")
        << QString();
    // A picture is taken from the "url" of an image object, and only if it is an http or https
    // address with a host. The scheme is matched in any letter case and the address is kept as
    // written, apart from decoded entities.
    QTest::newRow("https picture") << element("go on", picture("https://img.example/a.jpg")) << true << "go on"
                                   << def << "https://img.example/a.jpg";
    QTest::newRow("http picture, entity decoded")
        << element("go on", picture("http://img.example/a.jpg?w=1&amp;h=2")) << true << "go on" << def
        << "http://img.example/a.jpg?w=1&h=2";
    QTest::newRow("upper-case scheme") << element("go on", picture("HTTPS://img.example/a.jpg")) << true << "go on"
                                       << def << "HTTPS://img.example/a.jpg";
    // This row and the next four give addresses that are not http or https. The term stays and the
    // picture is left out.
    QTest::newRow("file picture") << element("go on", picture("file:///etc/passwd")) << true << "go on" << def
                                  << QString();
    QTest::newRow("local path picture") << element("go on", picture("/home/player/.ssh/id_rsa")) << true << "go on"
                                        << def << QString();
    QTest::newRow("relative picture") << element("go on", picture("../../profile.sqlite")) << true << "go on" << def
                                      << QString();
    QTest::newRow("resource picture") << element("go on", picture("qrc:/resources/a.png")) << true << "go on" << def
                                      << QString();
    QTest::newRow("data picture") << element("go on", picture("data:image/png;base64,AAAA")) << true << "go on"
                                  << def << QString();
    QTest::newRow("no host") << element("go on", picture("https:///a.jpg")) << true << "go on" << def << QString();
    QTest::newRow("picture url a number") << element("go on", QJsonObject{{"url", 3}}) << true << "go on" << def
                                          << QString();
    // The address would be acceptable, but it is not inside an object, so it is ignored.
    QTest::newRow("picture as a bare text") << element("go on", "https://img.example/a.jpg") << true << "go on"
                                            << def << QString();
    QTest::newRow("picture without url") << element("go on", QJsonObject{{"width", 5}}) << true << "go on" << def
                                         << QString();
}

void TestWebApi::termFilter()
{
    QFETCH(QJsonObject, element);
    QFETCH(bool, kept);
    QFETCH(QString, term);
    QFETCH(QString, definition);
    QFETCH(QString, image);

    QuizletTermSet set;
    QuizletDataLoader::fillTerms(set, QJsonArray{element});
    QCOMPARE(set.entries().length(), kept ? 1 : 0);
    // There is no entry to read when the term was dropped, and first() on an empty list would
    // abort the run.
    if (!kept)
        return;
    const auto entry = set.entries().values().first();
    QCOMPARE(entry->term(), term);
    QCOMPARE(entry->definition(), definition);
    if (image.isEmpty())
        QVERIFY(!entry->hasImage());
    else
        QCOMPARE(entry->image(), image);
}

void TestWebApi::keptTermsAreNumberedInOrder()
{
    QuizletTermSet set;
    // Five elements, of which only the second and the fifth are usable: "x" is too short, one is
    // not an object and one has 151 characters. The kept terms are numbered 0 and 1, not by their
    // positions 1 and 4 in the reply.
    const QJsonArray terms{QJsonObject{{"term", "x"}}, QJsonObject{{"term", "one"}}, "not an object",
                           QJsonObject{{"term", QString(151, 'y')}}, QJsonObject{{"term", "two"}}};
    QuizletDataLoader::fillTerms(set, terms);
    QCOMPARE(set.entries().keys().size(), 2);
    QCOMPARE(set.entries().keys()[0].toString(), QStringLiteral("0"));
    QCOMPARE(set.entries().keys()[1].toString(), QStringLiteral("1"));
    QCOMPARE(termsOf(set), (QStringList{QStringLiteral("one"), QStringLiteral("two")}));
    QCOMPARE(set.entries().values()[1]->index(), 1);
    // The entry points back to the very set it was added to, not to a copy.
    QVERIFY(set.entries().values()[1]->owner() == &set);

    // A "terms" that is no list adds nothing.
    QuizletDataLoader::fillTerms(set, QJsonObject{{"term", "three"}});
    QCOMPARE(set.entries().length(), 2);
}

// Works on both sides of MAX_TERMS_COUNT. One term too many leaves the set with none, instead of
// the first MAX_TERMS_COUNT. The limit applies to kept terms, so ten unusable ones on top of a
// full set change nothing.
void TestWebApi::setOverWhatItsRatingsHoldGetsNoTerms_data()
{
    QTest::addColumn<int>("usable");
    QTest::addColumn<int>("unusable");
    QTest::addColumn<int>("kept");
    const int most = QuizletDataLoader::MAX_TERMS_COUNT;
    QTest::newRow("as many as a score set holds") << most << 0 << most;
    QTest::newRow("one more") << most + 1 << 0 << 0;
    QTest::newRow("dropped terms do not count") << most << 10 << most;
}

// A set's every kept term gets a rating; a set with more terms than a score
// set holds would make every later profile save fail, so it keeps none.
void TestWebApi::setOverWhatItsRatingsHoldGetsNoTerms()
{
    QFETCH(int, usable);
    QFETCH(int, unusable);
    QFETCH(int, kept);
    QJsonArray terms;
    for (int i = 0; i < usable; ++i)
        terms.append(QJsonObject{{"term", "go on"}, {"definition", "continue"}});
    for (int i = 0; i < unusable; ++i)
        terms.append(QJsonObject{{"term", "x"}});
    QuizletTermSet set;
    QuizletDataLoader::fillTerms(set, terms);
    QCOMPARE(set.entries().length(), kept);
}

// Unlike the queue-based download, this builds a new set from a reply and also registers ratings
// for it in the current profile.
void TestWebApi::processJSONQTSBuildsASavedSet()
{
    const QJsonArray reply = parsed(fixture(QStringLiteral("sets_reply.json"))).toArray();
    const auto set = QuizletDataLoader::processJSONQTS(reply);
    QVERIFY(set);
    QCOMPARE(set->quizletID(), 9);
    QCOMPARE(set->name(), QStringLiteral("Sun &amp; rain"));
    QCOMPARE(termsOf(*set), (QStringList{QStringLiteral("sunny"), QStringLiteral("rain & hail"),
                                         QStringLiteral("fog")}));
    QVERIFY(!set->checked());
    const auto ratings = ProfileDataManager::instance().currentProfile().getScore(9);
    QVERIFY(ratings);
    // The profile and the set share one ratings object, so a change made through one is seen
    // through the other.
    QCOMPARE(ratings, set->quizletScores());
    // One rating for each of the three kept terms. A new term starts at 2, which counts as yellow,
    // hence the three yellows below.
    QCOMPARE(ratings->entryScores(), (QList<qint32>{2, 2, 2}));
    QCOMPARE(ratings->yellow(), 3);
}

// No set comes back for an empty list, for elements that are not objects, or for an id given as
// text. The last check makes sure that a refused reply leaves no ratings behind in the profile.
void TestWebApi::processJSONQTSRefusesNonSets()
{
    QVERIFY(!QuizletDataLoader::processJSONQTS(QJsonArray{}));
    QVERIFY(!QuizletDataLoader::processJSONQTS(QJsonArray{5, "set"}));
    QVERIFY(!QuizletDataLoader::processJSONQTS(QJsonArray{QJsonObject{{"id", "9"}, {"title", "text id"}}}));
    QCOMPARE(ProfileDataManager::instance().currentProfile().scoreSets().length(), 0);
}

// One row for each way a download can end, because each may send its event from a different point
// in the loader, and none of them may use the loader afterwards.
void TestWebApi::loaderMayBeDroppedFromItsOwnEvent_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("outcome");

    QTest::newRow("complete") << 200 << QByteArray("[]") << QuizletDataLoader::COMPLETE;
    QTest::newRow("status 400") << 400 << QByteArray("{}") << QuizletDataLoader::LOAD_FAILED;
    QTest::newRow("http_code 400") << 200 << QByteArray(R"({"http_code": 400})") << QuizletDataLoader::LOAD_FAILED;
    QTest::newRow("status 500") << 500 << QByteArray() << QuizletDataLoader::LOAD_FAILED;
}

// A download command lets go of its loader as soon as the loader reports.
void TestWebApi::loaderMayBeDroppedFromItsOwnEvent()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QString, outcome);
    answerBoth(TestHttpServer::Response::json(body, status));

    auto loader = std::make_unique<QuizletDataLoader>();
    loader->queueSetToLoad(searchResult(12, QStringLiteral("set")));
    QStringList heard;
    for (const QString &type : {QuizletDataLoader::COMPLETE, QuizletDataLoader::LOAD_FAILED}) {
        loader->addEventListener(type, [&](Event &event) {
            // Noted before the reset, which destroys the loader while it is still sending this
            // event. Nothing that belongs to the loader may be touched after that line.
            heard << event.type();
            loader.reset();
        });
    }
    loader->load();
    QTRY_VERIFY(!loader);
    // Lets work still waiting in the event loop run after the loader is gone, so that a leftover
    // callback or a second event would show up here.
    QTest::qWait(50);
    QCOMPARE(heard, QStringList{outcome});
}

// An empty queue is a caller's mistake, so load() throws at once instead of sending an event, and
// no request goes out. The message is compared word for word, so rewording it means changing this
// test.
void TestWebApi::loadWithNothingQueuedRaises()
{
    QuizletDataLoader loader;
    try {
        loader.load();
        QFAIL("load() without queued sets did not raise");
    } catch (const std::logic_error &error) {
        QCOMPARE(QString::fromUtf8(error.what()), QStringLiteral("trying to load, but no sets queued to load"));
    }
    QCOMPARE(m_server->requestCount(), 0);
}

void TestWebApi::apiAddressThatIsNotHttpFails()
{
    AppSettings::setOverride(Quizlet::API_BASE_SETTING, QStringLiteral("file:///tmp"));
    QuizletSearchManager manager;
    EventLog log(manager, {QuizletSearchManager::SEARCH_RETURNED, QuizletSearchManager::SEARCH_ERROR,
                           QuizletSearchManager::SEARCH_NORESULT});
    manager.getSetsForTerm(QStringLiteral("verbs"));
    // The failure is known early, but the event must not be sent from inside getSetsForTerm(),
    // since the caller wouldn't have its result list yet. It arrives once the event loop runs.
    QVERIFY(log.sent.isEmpty());
    QTRY_COMPARE(log.sent, QStringList{QuizletSearchManager::SEARCH_ERROR});
}

// Both requests are made to fail, one by a body that is not JSON and one by its status, so that
// the messages about failures are captured as well as the debug output.
void TestWebApi::clientIdIsNeverLogged()
{
    m_server->route(kSearchPath, [](const TestHttpServer::Request &) {
        return TestHttpServer::Response::json("<html>oops</html>", 200);
    });
    m_server->route(kSetsPath, [](const TestHttpServer::Request &) {
        return TestHttpServer::Response::json("{}", 503);
    });

    capturedLog.clear();
    // Debug messages of these categories are switched on, as they are the ones most likely to hold
    // a full address.
    QLoggingCategory::setFilterRules(QStringLiteral("tallow.*.debug=true"));
    const QtMessageHandler previous = qInstallMessageHandler(captureMessage);

    QuizletSearchManager manager;
    EventLog searchLog(manager, {QuizletSearchManager::SEARCH_ERROR});
    manager.getSetsForTerm(QStringLiteral("verbs"));
    QuizletDataLoader loader;
    loader.queueSetToLoad(searchResult(3, QStringLiteral("set")));
    EventLog loadLog(loader, {QuizletDataLoader::LOAD_FAILED});
    loader.load();
    QTRY_VERIFY(!searchLog.sent.isEmpty() && !loadLog.sent.isEmpty());

    // Restored before the checks below, so that their own failure messages reach the usual output
    // instead of the captured list.
    qInstallMessageHandler(previous);
    QLoggingCategory::setFilterRules(QString());

    // Proves that both requests were logged, with their addresses up to the query. Without these
    // two checks the loop below would pass on an empty log.
    QVERIFY(capturedLog.join('\n').contains(m_server->url(kSearchPath).toString()));
    QVERIFY(capturedLog.join('\n').contains(m_server->url(kSetsPath).toString()));
    for (const QString &message : std::as_const(capturedLog)) {
        QVERIFY2(!message.contains(kClientId), qPrintable(message));
        // The parameter name must be missing too, which shows that the query was left out and not
        // just its value.
        QVERIFY2(!message.contains(QLatin1String("client_id")), qPrintable(message));
    }
}

// Supplies main() with an application object, which the network code needs for its event loop. The
// moc output is included after it because the Q_OBJECT class is declared in this source and not in
// a header.
QTEST_MAIN(TestWebApi)
#include "tst_webapi.moc"
