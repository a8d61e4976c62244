/*
 * Runs the term set commands in a full VekContext against a local HTTP server. Each test sets up a
 * server answer, dispatches a loader event and waits for the resulting events, which init()
 * records as text in m_sent in the order they arrive. Comparing that list checks both what was
 * announced and in which order. Several tests then drop the data managers and load them again, so
 * that they see what was written to the profile and not what was left in memory.
 */
#include "conf/VekContext.h"
#include "controller/GameController.h"
#include "controller/ProfileDataManager.h"
#include "controller/TermsetDataManager.h"
#include "events/ApplicationEvent.h"
#include "events/ChangeViewEvent.h"
#include "events/QuizletLoaderEvent.h"
#include "model/PlayerProfile.h"
#include "model/Quizlet.h"
#include "model/QuizletSetData.h"
#include "model/QuizletTermSet.h"
#include "model/ScoreSet.h"
#include "model/TermEntry.h"
#include "platform/AppSettings.h"
#include "support/TestHttpServer.h"
#include "support/TestSupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

namespace {

// Builds one set as the service's JSON describes it. Terms are named by letter from "worda", so 25
// terms end at "wordy"; ids count from 1 and ranks from 0. With terms = 0 it gives a shell whose
// "terms" array a test can replace.
QJsonObject setObject(int id, int terms)
{
    QJsonArray list;
    for (int i = 0; i < terms; ++i) {
        list.append(QJsonObject{{"id", i + 1},
                                {"term", QStringLiteral("word%1").arg(QChar('a' + i))},
                                {"definition", QStringLiteral("meaning %1").arg(i)},
                                {"image", QJsonValue::Null},
                                {"rank", i}});
    }
    return {{"id", id}, {"url", "/x"}, {"title", QStringLiteral("Set %1").arg(id)}, {"created_by", "someone"},
            {"term_count", terms}, {"lang_terms", "en"}, {"lang_definitions", "en"}, {"description", ""},
            {"terms", list}};
}

// A set as a search leaves it: an id and a name but no terms, which the commands have to download.
std::shared_ptr<QuizletTermSet> searchResult(int id)
{
    auto header = std::make_shared<QuizletSetData>();
    header->setId(id);
    header->setName(QStringLiteral("Set %1").arg(id));
    return std::make_shared<QuizletTermSet>(header);
}

} // namespace

class TestTermSetCommands : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_profile = std::make_unique<TemporaryProfile>();
        m_server = std::make_unique<TestHttpServer>();
        QVERIFY(m_server->listen());
        // The overrides are set before the context is created, and the server must already be
        // listening when its address is read.
        AppSettings::setOverride(Quizlet::API_BASE_SETTING, m_server->url().toString());
        AppSettings::setOverride(Quizlet::TRANSFER_TIMEOUT_SETTING, 2000);
        m_context = std::make_unique<VekContext>(nullptr, false);
        m_context->addMappings();
        m_sent.clear();
        for (const QString &type : {ChangeViewEvent::CHANGE_VIEW, ChangeViewEvent::POP_VIEW,
                                    QuizletLoaderEvent::FAILED_TO_LOAD_REMOTE_QUIZLET_SET,
                                    QuizletLoaderEvent::FAILED_TO_SAVE_REMOTE_SET,
                                    ApplicationEvent::SHOW_TERM_SET_DETAILS_ERROR_POPUP}) {
            // Navigation events are logged as type, view name, views to pop and an optional "
            // first"; other events as their type alone. A pop has an empty view name, hence the
            // two spaces in "ChangeViewEvent.POP_VIEW  0 first". The expected strings in the tests
            // depend on this exact spacing.
            bus().addEventListener(type, [this](Event &e) {
                auto *change = dynamic_cast<ChangeViewEvent *>(&e);
                m_sent << (change ? QStringLiteral("%1 %2 %3%4")
                                        .arg(e.type(), change->viewName)
                                        .arg(change->popViewsNumberBeforeChange)
                                        .arg(change->popToFirstView ? " first" : "")
                                  : e.type());
            });
        }
    }
    void cleanup()
    {
        // The context is torn down before the server it talks to, and the temporary profile goes
        // last, after everything that may still use it.
        m_context.reset();
        m_server.reset();
        AppSettings::clearOverrides();
        m_profile.reset();
    }

    void savingKeepsSetsWithEnoughTermsAndRefusesTheRest()
    {
        // Three sizes around the lower limit: 25 and 6 terms are accepted, 4 are refused.
        m_server->route("/2.0/sets", [](const TestHttpServer::Request &) {
            return TestHttpServer::Response::json(
                QJsonDocument(QJsonArray{setObject(11, 25), setObject(12, 4), setObject(13, 6)}).toJson());
        });
        QuizletLoaderEvent save(QuizletLoaderEvent::SAVE_REMOTE_SETS);
        save.setsToSave = std::make_shared<QList<std::shared_ptr<QuizletTermSet>>>(
            QList{searchResult(11), searchResult(12), searchResult(13)});
        // Shares the list with the event, so a removal made by the command is visible here.
        const auto selection = save.setsToSave;
        bus().dispatchEvent(save);
        // The download finishes in the event loop, so the test has to wait. The pop home is the
        // last event expected, and the exact comparison that follows also rules out a second
        // popup.
        QTRY_VERIFY(m_sent.contains("ChangeViewEvent.POP_VIEW  0 first"));

        QCOMPARE(m_sent, (QStringList{"ApplicationEvent.SHOW_TERM_SET_DETAILS_ERROR_POPUP",
                                      "ChangeViewEvent.POP_VIEW  0 first"}));
        QCOMPARE(selection->size(), 2); // the refused set left the screen's selection
        GameController &controller = m_context->injector().getInstance<GameController>();
        QVERIFY(controller.excludedRemoteTermSets().contains(12));
        // Both managers are emptied before loading, so the sets checked below can only come from
        // storage.
        TermsetDataManager::resetForTests();
        ProfileDataManager::resetForTests();
        TermsetDataManager::getInstance().loadCachedTermSets();
        const auto saved = TermsetDataManager::getInstance().getVerifiedCachedTermSets();
        QCOMPARE(saved.size(), 2);
        QCOMPARE(saved[0]->quizletID(), 11);
        // Set 12 was refused, so index 1 is set 13 with its 6 terms.
        QCOMPARE(saved[1]->entries().length(), 6);
        // A newly saved term starts with a rating of 2.
        QCOMPARE(saved[0]->entries().values().first()->score(), 2);
    }

    // The saved set is a set of its own, not the search result: the result is
    // unticked and stays so when the saved set is ticked. Saving the result
    // again leaves the saved set and its ratings as they were.
    void savingASetAgainKeepsTheSavedOne()
    {
        m_server->route("/2.0/sets", [](const TestHttpServer::Request &) {
            return TestHttpServer::Response::json(QJsonDocument(QJsonArray{setObject(11, 20)}).toJson());
        });
        const auto result = searchResult(11);
        // Ticks the result, saves it and waits for the pop home. The log is cleared first, since
        // otherwise the second call would find the pop of the first one and return before its own
        // save had finished.
        const auto save = [&] {
            result->setChecked(true);
            QuizletLoaderEvent request(QuizletLoaderEvent::SAVE_REMOTE_SETS);
            request.setsToSave = std::make_shared<QList<std::shared_ptr<QuizletTermSet>>>(QList{result});
            m_sent.clear();
            bus().dispatchEvent(request);
            return QTest::qWaitFor([this] { return m_sent.contains("ChangeViewEvent.POP_VIEW  0 first"); });
        };
        QVERIFY(save());
        const auto saved = TermsetDataManager::getInstance().cachedTermSets().getEntry(11);
        // Compares pointers: the store must hold a different object from the search result.
        QVERIFY(saved && saved != result);
        QCOMPARE(saved->entries().length(), 20);
        QVERIFY(!result->checked());
        saved->setChecked(true);
        QVERIFY(!result->checked());
        // Moves a rating away from the initial 2, so that a second save which rebuilt the set or
        // its ratings would be noticed.
        saved->entries().values().first()->setScore(0);

        QVERIFY(save());
        QVERIFY(!result->checked());
        // The very same object has to be in the store, not merely an equal one, because other
        // holders of the pointer would otherwise keep an outdated set.
        QCOMPARE(TermsetDataManager::getInstance().cachedTermSets().getEntry(11), saved);
        QCOMPARE(saved->entries().values().first()->score(), 0);
        // The profile and the set share one ScoreSet object, so a rating changed through the set
        // is also the one the profile saves.
        QCOMPARE(ProfileDataManager::instance().currentProfile().scoreSets().getEntry(11), saved->quizletScores());
    }

    // A set with more terms than its ratings can hold is refused like a set
    // with too few, and the profile can still be saved afterwards.
    void savingRefusesASetOverWhatItsRatingsHold()
    {
        QJsonObject huge = setObject(14, 0);
        QJsonArray terms;
        // The loop includes its upper bound, so the set gets MAX_RATINGS + 1 terms, one more than
        // fits.
        for (int i = 0; i <= ScoreSet::MAX_RATINGS; ++i)
            terms.append(QJsonObject{{"term", "go on"}, {"definition", "continue"}});
        // Replaces the empty array from setObject(); term_count stays 0, so the refusal has to
        // come from the terms actually sent.
        huge.insert("terms", terms);
        m_server->route("/2.0/sets", [huge](const TestHttpServer::Request &) {
            return TestHttpServer::Response::json(QJsonDocument(QJsonArray{setObject(11, 25), huge}).toJson());
        });
        QuizletLoaderEvent save(QuizletLoaderEvent::SAVE_REMOTE_SETS);
        save.setsToSave =
            std::make_shared<QList<std::shared_ptr<QuizletTermSet>>>(QList{searchResult(11), searchResult(14)});
        bus().dispatchEvent(save);
        QTRY_VERIFY(m_sent.contains("ChangeViewEvent.POP_VIEW  0 first"));

        QCOMPARE(m_sent, (QStringList{"ApplicationEvent.SHOW_TERM_SET_DETAILS_ERROR_POPUP",
                                      "ChangeViewEvent.POP_VIEW  0 first"}));
        GameController &controller = m_context->injector().getInstance<GameController>();
        QVERIFY(controller.excludedRemoteTermSets().contains(14));
        // The save has to succeed although an oversized set was in the same request; the reload
        // below then shows that only set 11 left ratings in the profile.
        QVERIFY(ProfileDataManager::instance().save());
        ProfileDataManager::resetForTests();
        ProfileDataManager::instance().load();
        QVERIFY(ProfileDataManager::instance().currentProfile().scoreSets().ContainsKey(11));
        QVERIFY(!ProfileDataManager::instance().currentProfile().scoreSets().ContainsKey(14));
    }

    void failedSaveChangesNothing()
    {
        m_server->route("/2.0/sets", [](const TestHttpServer::Request &) {
            return TestHttpServer::Response::text("boom", 500);
        });
        QuizletLoaderEvent save(QuizletLoaderEvent::SAVE_REMOTE_SETS);
        save.setsToSave = std::make_shared<QList<std::shared_ptr<QuizletTermSet>>>(QList{searchResult(11)});
        bus().dispatchEvent(save);
        // The whole log is compared: the failure is reported once and no navigation follows, so
        // the player stays on the screen with the selection intact.
        QTRY_COMPARE(m_sent, QStringList{"ApplicationEvent.FAILED_TO_SAVE_REMOTE_SET"});
        QCOMPARE(save.setsToSave->size(), 1);
        QCOMPARE(TermsetDataManager::getInstance().cachedTermsetCount(), 0);
        // No command may stay detained once its request has failed.
        QCOMPARE(m_context->commandMap().detainedCount(), 0);
    }

    void emptySaveGoesHomeAtOnce()
    {
        QuizletLoaderEvent save(QuizletLoaderEvent::SAVE_REMOTE_SETS);
        save.setsToSave = std::make_shared<QList<std::shared_ptr<QuizletTermSet>>>();
        bus().dispatchEvent(save);
        // Compared without waiting: with nothing to download, the pop is dispatched before
        // dispatchEvent() returns. No server route is needed either.
        QCOMPARE(m_sent, QStringList{"ChangeViewEvent.POP_VIEW  0 first"});
    }

    // Everyday texts and the service's entities reach the store as the
    // player should read them; a term that is blank once decoded is dropped.
    void savedSetKeepsItsDecodedTexts()
    {
        // Mixes bare characters that must survive, such as the ampersand in "R&D", with named and
        // numeric entities that must be decoded, such as "&#39;" into an apostrophe. Seven pairs
        // are sent and six remain, which is still enough terms for the set to be accepted.
        const QList<QPair<QString, QString>> sent{
            {"R&D", "research &amp; development"},  {"rock & roll", "a &quot;music&quot; style"},
            {"a < b", "a is less than b"},          {"caf&eacute;", "where you get a caf&eacute; au lait"},
            {"AT&T", "a phone company"},            {"don&#39;t give up", "keep trying &#8211; always"},
            {"&#1;&#2;", "blank once decoded"},
        };
        QJsonObject set = setObject(31, 0);
        QJsonArray terms;
        for (const auto &[term, definition] : sent)
            terms.append(QJsonObject{{"term", term}, {"definition", definition}, {"image", QJsonValue::Null}});
        set.insert("terms", terms);
        set.insert("title", "Fish &amp; chips");
        m_server->route("/2.0/sets", [set](const TestHttpServer::Request &) {
            return TestHttpServer::Response::json(QJsonDocument(QJsonArray{set}).toJson());
        });
        QuizletLoaderEvent save(QuizletLoaderEvent::SAVE_REMOTE_SETS);
        save.setsToSave = std::make_shared<QList<std::shared_ptr<QuizletTermSet>>>(QList{searchResult(31)});
        bus().dispatchEvent(save);
        QTRY_VERIFY(m_sent.contains("ChangeViewEvent.POP_VIEW  0 first"));

        TermsetDataManager::resetForTests();
        ProfileDataManager::resetForTests();
        TermsetDataManager::getInstance().loadCachedTermSets();
        const auto saved = TermsetDataManager::getInstance().getVerifiedCachedTermSets();
        QCOMPARE(saved.size(), 1);
        // The search result was called "Set 31", so this also shows that the name is taken from
        // the download.
        QCOMPARE(saved[0]->name(), QStringLiteral("Fish &amp; chips")); // a downloaded title is kept as sent
        QStringList stored;
        for (const auto &entry : saved[0]->entries().values())
            stored << entry->term() + QStringLiteral(" = ") + entry->definition();
        // The comparison covers the order as well: the stored terms follow the order in which they
        // were sent.
        QCOMPARE(stored, (QStringList{"R&D = research & development", "rock & roll = a \"music\" style",
                                      "a < b = a is less than b", "café = where you get a café au lait",
                                      "AT&T = a phone company", "don't give up = keep trying – always"}));
    }

    void previewReplacesTheLoadingScreen_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("expected");
        // The details view asks for one view to be popped before it opens, which removes the
        // loading screen from under it.
        QTest::newRow("downloaded") << 200
                                    << QStringList{"ChangeViewEvent.CHANGE_VIEW LoadingView 0",
                                                   "ChangeViewEvent.CHANGE_VIEW RemoteTermSetDetailsView 1"};
        // A plain pop without " first" closes just the loading screen and returns to the view
        // before it, unlike the pop home after a save.
        QTest::newRow("no result") << 400
                                   << QStringList{"ChangeViewEvent.CHANGE_VIEW LoadingView 0",
                                                  "ApplicationEvent.FAILED_TO_LOAD_REMOTE_QUIZLET_SET",
                                                  "ChangeViewEvent.POP_VIEW  0"};
    }
    void previewReplacesTheLoadingScreen()
    {
        QFETCH(int, status);
        QFETCH(QStringList, expected);
        m_server->route("/2.0/sets", [status](const TestHttpServer::Request &) {
            return status == 200 ? TestHttpServer::Response::json(QJsonDocument(QJsonArray{setObject(21, 5)}).toJson())
                                 : TestHttpServer::Response::json(R"({"http_code": 400})", 400);
        });
        auto result = searchResult(21);
        // The event is a temporary and is gone before the reply arrives, so whatever is needed
        // later has to be taken from it during the dispatch. The set survives through its shared
        // pointer.
        bus().dispatchEvent(QuizletLoaderEvent(QuizletLoaderEvent::LOAD_REMOTE_QUIZLET_SET, result));
        QTRY_COMPARE(m_sent, expected);
        // The terms are filled into the object that was passed in, not into a new set.
        if (status == 200)
            QCOMPARE(result->entries().length(), 5);
    }

private:
    // Valid only between init() and cleanup(), since each test gets its own context.
    EventDispatcher &bus() { return m_context->eventDispatcher(); }

    std::unique_ptr<TemporaryProfile> m_profile;
    std::unique_ptr<TestHttpServer> m_server;
    std::unique_ptr<VekContext> m_context;
    // Events heard since the last clear, oldest first. The listeners append to it through this, so
    // it has to be emptied before a test reuses it for a second request.
    QStringList m_sent;
};

QTEST_MAIN(TestTermSetCommands)
#include "tst_termsetcommands.moc"
