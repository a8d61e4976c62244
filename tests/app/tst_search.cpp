/*
 * Drives the set search from typing a query to the set arriving on the home screen, with a local
 * HTTP server answering in place of the online service. A test first routes canned replies for the
 * search and set endpoints, then starts the app, reaches the screen through openSearch() or
 * searchFor(), and clicks its way on. Checks read the view's state name, the list models, the term
 * set cache and the navigator's active view. Replies arrive through the event loop, so a state
 * expected right after a click is compared at once, while one that follows a reply is waited for.
 * Further tests cover scaling, layout, the slide transition and the black ground.
 */
#include "controller/GameController.h"
#include "controller/ProfileDataManager.h"
#include "controller/QuizletSearchManager.h"
#include "controller/TermsetDataManager.h"
#include "events/ChangeViewEvent.h"
#include "events/PopViewEvent.h"
#include "model/Constants.h"
#include "model/PlayerProfile.h"
#include "model/Quizlet.h"
#include "model/QuizletTermSet.h"
#include "model/TermEntry.h"
#include "platform/AppSettings.h"
#include "platform/DeviceProfile.h"
#include "platform/UiScale.h"
#include "platform/ViewNavigator.h"
#include "platform/skins/SkinnedButton.h"
#include "support/RowTaps.h"
#include "support/StartedApp.h"
#include "support/TestHttpServer.h"
#include "support/TestSupport.h"
#include "utils/DeviceMetricsHelper.h"
#include "views/QuizletSearchView.h"
#include "views/TermSetDetailsView.h"
#include "views/components/ButtonNavBar.h"
#include "views/components/buttons/BackButton.h"
#include "views/components/itemrenderers/TermEntryListModel.h"
#include "views/components/itemrenderers/TermEntryListView.h"
#include "views/components/itemrenderers/TermSetListModel.h"
#include "views/components/itemrenderers/TermSetListView.h"
#include "views/popups/TermSetErrorPopup.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest>

namespace {
// Builds one set as the set endpoint returns it. Term ids count from 1 and ranks from 0, and
// term_count matches the list: 5 terms give "terma" to "terme" with ids 1 to 5 and ranks 0 to 4.
QJsonObject setObject(int id, int terms)
{
    QJsonArray list;
    for (int i = 0; i < terms; ++i)
        list.append(QJsonObject{{"id", i + 1}, {"term", QStringLiteral("term%1").arg(QChar('a' + i))},
                                {"definition", QStringLiteral("meaning %1").arg(i)}, {"image", QJsonValue::Null},
                                {"rank", i}});
    return {{"id", id}, {"url", "/x"}, {"title", QStringLiteral("Found set %1").arg(id)}, {"created_by", "someone"},
            {"term_count", terms}, {"lang_terms", "en"}, {"lang_definitions", "en"}, {"description", ""},
            {"terms", list}};
}

// A search reply listing the given set ids, each reported with 20 terms.
TestHttpServer::Response searchReply(const QList<int> &ids)
{
    // The title has the same form as in setObject(), so tests can find a set by its title prefix
    // before and after saving. The 20 terms reported here do not depend on what the set endpoint
    // later sends, which lets a short set be listed first and refused only once loaded.
    QJsonArray items;
    for (int id : ids)
        items.append(QJsonObject{{"type", "set"}, {"id", id}, {"title", QStringLiteral("Found set %1").arg(id)},
                                 {"term_count", 20}});
    return TestHttpServer::Response::json(QJsonDocument(QJsonObject{
        {"total_results", ids.size()}, {"page", 1}, {"total_pages", 1}, {"items", items}}).toJson());
}

// Lets network replies, transitions and short delays run until `done` holds.
bool settleUntil(const std::function<bool()> &done)
{
    // Tries up to 100 rounds of 20 ms, about two seconds plus the settling. The condition is
    // called before the first wait and once more for the result, so it must be cheap and free of
    // side effects.
    for (int i = 0; i < 100 && !done(); ++i) {
        QTest::qWait(20);
        StartedApp::settle();
    }
    return done();
}
} // namespace

// The tests follow the view's state names. A search goes from "Loading" to "Choosing", "NoResult"
// or "Failed"; a ticked row turns "Choosing" into "Ready"; Save leads to "Saving", and from there
// to the home screen or to "LoadFailed".
class TestSearch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_profile = std::make_unique<TemporaryProfile>();
        m_server = std::make_unique<TestHttpServer>();
        // The server has to listen before its address is read, and the override has to be in place
        // before a test constructs its StartedApp, so that the app's requests go to this server.
        QVERIFY(m_server->listen());
        AppSettings::setOverride(Quizlet::API_BASE_SETTING, m_server->url().toString());
        Clock::ui().purge();
    }
    void cleanup()
    {
        // Each test's StartedApp is a local, so the app has already been destroyed when the
        // server, the setting and the profile are taken away.
        m_server.reset();
        AppSettings::clearOverrides();
        m_profile.reset();
    }

    void searchTickAndSaveBringsTheSetHome()
    {
        routeSearch({901});
        routeSets(20);
        StartedApp started(true);
        QuizletSearchView *search = openSearch(started);
        QTest::keyClicks(search->txtSearch(), "phrasal verbs");
        QTest::mouseClick(search->btnSearch(), Qt::LeftButton);
        // The reply comes in through the event loop, so the row count is polled. The state after
        // it is compared directly because the list and the state are expected to change together.
        QTRY_COMPARE(search->lstWordLists()->sets()->rowCount(), 1);
        QCOMPARE(search->currentState(), QStringLiteral("Choosing"));
        // Results alone do not enable Save; it takes at least one ticked row, which the next steps
        // show.
        QVERIFY(!search->navBar()->btnSave()->isEnabled());
        clickTermSetTick(search->lstWordLists(), 0);
        QCOMPARE(search->currentState(), QStringLiteral("Ready"));
        QVERIFY(search->navBar()->btnSave()->isEnabled());
        QTest::mouseClick(search->navBar()->btnSave(), Qt::LeftButton);
        // Compared straight after the click, before the reply is waited for. While saving, both
        // the search bar and Save are off, so neither a second save nor a new search can be
        // started from them.
        QCOMPARE(search->currentState(), QStringLiteral("Saving"));
        QVERIFY(!search->searchBar()->isEnabled());
        QVERIFY(!search->navBar()->btnSave()->isEnabled());
        QVERIFY(settleUntil([&] { return started.activeClass() == QLatin1String("MainListsView"); }));
        // The home screen starts with 10 sets, so one saved set makes 11.
        QCOMPARE(TermsetDataManager::getInstance().cachedTermsetCount(), 11);
        auto *list = started.app->findChild<TermSetListView *>(QStringLiteral("termSetList"));
        // Matching starts at row 0 and looks for a name that begins with the title, so text
        // following the title in a row does not matter.
        const auto listed = [list] {
            const QModelIndexList found = list->sets()->match(list->sets()->index(0), TermSetListModel::NameRole,
                                                              QStringLiteral("Found set 901"), 1, Qt::MatchStartsWith);
            return !found.isEmpty();
        };
        QTRY_VERIFY(listed());
    }

    // The kept results share nothing with the saved sets: a set ticked at
    // home comes back unticked here, and saving it again keeps its ratings.
    void aSavedSetComesBackUntickedAndKeepsItsRatings()
    {
        routeSearch({901});
        routeSets(20);
        StartedApp started(true);
        QuizletSearchView *search = searchFor(started);
        saveTheFirstSet(search);
        QVERIFY(settleUntil([&] { return started.activeClass() == QLatin1String("MainListsView"); }));
        const auto saved = TermsetDataManager::getInstance().cachedTermSets().getEntry(901);
        QVERIFY(saved);
        // An untouched term has score 2, as the check on the second term at the end shows. Setting
        // the first to 1 makes a rating that would be lost if the second save replaced the set
        // with a freshly downloaded one.
        saved->entries().values().first()->setScore(1);
        auto *home = started.app->findChild<TermSetListView *>(QStringLiteral("termSetList"));
        const QModelIndexList row = home->sets()->match(home->sets()->index(0), TermSetListModel::NameRole,
                                                        QStringLiteral("Found set 901"), 1, Qt::MatchStartsWith);
        QCOMPARE(row.size(), 1);
        // Ticking at home marks the cached set itself. If the search results held the same object,
        // the row would come back ticked below.
        clickTermSetTick(home, row.first().row());
        QVERIFY(saved->checked());

        // No query is typed this time: the single row comes from the results kept from the earlier
        // search.
        search = openSearch(started);
        QCOMPARE(search->lstWordLists()->sets()->rowCount(), 1);
        QVERIFY(!search->lstWordLists()->sets()->setAt(0)->checked());
        QCOMPARE(search->currentState(), QStringLiteral("Choosing"));
        QVERIFY(!search->navBar()->btnSave()->isEnabled());
        saveTheFirstSet(search);
        QVERIFY(settleUntil([&] { return started.activeClass() == QLatin1String("MainListsView"); }));
        // These compare identity as well as values. The cache must still hold the very same set
        // object after the second save, and the profile's score entry for 901 must be the same
        // object the set uses, or later ratings would go to a copy.
        QCOMPARE(TermsetDataManager::getInstance().cachedTermSets().getEntry(901), saved);
        QCOMPARE(saved->entries().values().first()->score(), 1);
        QCOMPARE(saved->entries().values().at(1)->score(), 2);
        QCOMPARE(ProfileDataManager::instance().currentProfile().scoreSets().getEntry(901), saved->quizletScores());
    }

    // While a search runs a busy sign shows and the search bar is off; the
    // service's answer then decides the state, with the search bar back on.
    void searchAnswers_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("group");
        // Status 400 is how the service says that nothing matched, so it leads to its own state
        // and group and not to the failure shown for 500.
        QTest::newRow("results") << 200 << "Choosing" << "lstWordLists";
        QTest::newRow("nothing matched") << 400 << "NoResult" << "grpNoResult";
        QTest::newRow("service fails") << 500 << "Failed" << "grpFailed";
    }
    void searchAnswers()
    {
        QFETCH(int, status);
        QFETCH(QString, state);
        QFETCH(QString, group);
        // The status is captured by value because the handler runs later, when the app's request
        // arrives. Any status other than 200 is sent with an empty JSON object as its body.
        m_server->route("/2.0/search/universal", [status](const TestHttpServer::Request &) {
            return status == 200 ? searchReply({901}) : TestHttpServer::Response::text("{}", status);
        });
        StartedApp started(true);
        QuizletSearchView *search = openSearch(started);
        QVERIFY(search->groupOnFirstLoad()->isVisibleTo(search));
        // The first visit and loading look the same in each row, so they are pictured only in the
        // 200 row.
        if (status == 200)
            grabStates(started, search, QStringLiteral("FirstVisit"));
        QTest::keyClicks(search->txtSearch(), "phrasal verbs");
        QTest::mouseClick(search->btnSearch(), Qt::LeftButton);
        // Must be checked before the event loop runs again for the reply, because the answer ends
        // this state.
        QCOMPARE(search->currentState(), QStringLiteral("Loading"));
        if (status == 200)
            grabStates(started, search, QStringLiteral("Loading"));
        QVERIFY(!search->searchBar()->isEnabled());
        QVERIFY(!search->groupOnFirstLoad()->isVisibleTo(search));
        auto *busy = search->findChild<QWidget *>(QStringLiteral("loadingGroup"))->findChild<QProgressBar *>();
        QVERIFY(busy->isVisibleTo(search));
        // A QProgressBar with minimum and maximum both 0 draws as a busy indicator without a
        // percentage.
        QCOMPARE(busy->maximum(), 0);
        QVERIFY(!search->lstWordLists()->isVisibleTo(search));
        QTRY_COMPARE(search->currentState(), state);
        QVERIFY(search->searchBar()->isEnabled());
        QVERIFY(search->findChild<QWidget *>(group)->isVisibleTo(search));
        QVERIFY(!search->navBar()->btnSave()->isEnabled());
        grabStates(started, search, state);
    }

    // Saving a set of 20 terms and one of 5: the first is saved, the second is
    // refused with a notice that stays open over the home screen, and later
    // searches leave it out.
    void aSaveRefusesASetOfFiveTerms()
    {
        // Saving refuses a set of 5 terms, although a preview of 5 terms shows no notice, as
        // aPreviewOfFiveTermsShowsNoNotice() checks. The two limits are separate, so changing one
        // must not be assumed to move the other.
        routeSearch({901, 902, 903});
        m_server->route("/2.0/sets", [](const TestHttpServer::Request &) {
            return TestHttpServer::Response::json(QJsonDocument(QJsonArray{setObject(901, 20), setObject(902, 5)}).toJson());
        });
        StartedApp started(true);
        QuizletSearchView *search = searchFor(started);
        clickTermSetTick(search->lstWordLists(), 0);
        clickTermSetTick(search->lstWordLists(), 1);
        QTest::mouseClick(search->navBar()->btnSave(), Qt::LeftButton);
        QVERIFY(settleUntil([&] { return started.activeClass() == QLatin1String("MainListsView"); }));
        // Two sets were ticked but only 901 is added: 10 + 1 = 11. The refused 902 goes onto the
        // controller's exclusion list instead.
        QCOMPARE(TermsetDataManager::getInstance().cachedTermsetCount(), 11);
        QVERIFY(started.mediator().controller->excludedRemoteTermSets().contains(902));
        auto *notice = started.app->findChild<TermSetErrorPopup *>();
        QVERIFY(notice && notice->isOpen());
        grab(started, QStringLiteral("save-refused-notice"));
        notice->findChild<QPushButton *>(QStringLiteral("okButton"))->click();
        QCOMPARE(started.activeClass(), QStringLiteral("MainListsView"));
        search = searchFor(started);
        // The server still answers with all three ids. Of these 901 is saved and 902 is excluded,
        // which leaves 903 as the only row.
        QCOMPARE(search->lstWordLists()->sets()->rowCount(), 1);
        QVERIFY(search->lstWordLists()->sets()->setAt(0)->name().startsWith(QStringLiteral("Found set 903")));
    }

    void aFailedSaveSaysLoadFailedAndKeepsTheTicks()
    {
        routeSearch({901});
        m_server->route("/2.0/sets", [](const TestHttpServer::Request &) { return TestHttpServer::Response::text("x", 500); });
        StartedApp started(true);
        QuizletSearchView *search = searchFor(started);
        saveTheFirstSet(search);
        grabStates(started, search, QStringLiteral("Saving"));
        // A failed save has a state of its own, apart from the "Failed" of a search, though both
        // show grpFailed. Save being enabled afterwards shows that the selection survived, since
        // without a tick it would be off.
        QTRY_COMPARE(search->currentState(), QStringLiteral("LoadFailed"));
        QCOMPARE(search->grpFailedTitle()->text(), QStringLiteral("Load Failed"));
        QVERIFY(search->grpFailed()->isVisibleTo(search));
        QVERIFY(search->navBar()->btnSave()->isEnabled());
        grabStates(started, search, QStringLiteral("LoadFailed"));
    }

    // A save that ends after the player went home and on to the options
    // screen leaves the options screen where it is.
    void aSaveEndingAfterThePlayerLeftDoesNotPop()
    {
        routeSearch({901});
        routeSets(20);
        StartedApp started(true);
        leaveASave(started);
        started.send(ChangeViewEvent(ChangeViewEvent::CHANGE_VIEW, Constants::OptionsViewName));
        // The options view's class name is read here and compared again at the end, so the test
        // does not depend on what the class is called. The check that follows makes sure the view
        // really changed.
        const QString options = started.activeClass();
        QVERIFY(options != QLatin1String("MainListsView"));
        // Waiting for the cache to reach 11 proves that the save has ended. Settling once more
        // gives an unwanted pop time to happen before the active view is compared.
        QVERIFY(settleUntil([] { return TermsetDataManager::getInstance().cachedTermsetCount() == 11; }));
        StartedApp::settle();
        QCOMPARE(started.activeClass(), options);
    }

    // Back during "Saving" shows the home screen before the set is saved; the
    // set joins its list once the save ends.
    void aSaveEndingOnTheHomeScreenJoinsItsList()
    {
        routeSearch({901});
        routeSets(20);
        StartedApp started(true);
        leaveASave(started);
        StartedApp::settle();
        QCOMPARE(started.activeClass(), QStringLiteral("MainListsView"));
        auto *home = started.app->findChild<TermSetListView *>(QStringLiteral("termSetList"));
        // Ten rows show that the save is still open when the home screen appears. The eleventh
        // must then come from the list being updated while it is on screen, not from the list
        // being built afresh on entry.
        QCOMPARE(home->sets()->rowCount(), 10);
        QVERIFY(settleUntil([] { return TermsetDataManager::getInstance().cachedTermsetCount() == 11; }));
        QCOMPARE(started.activeClass(), QStringLiteral("MainListsView"));
        QCOMPARE(home->sets()->rowCount(), 11);
        const QModelIndexList row = home->sets()->match(home->sets()->index(0), TermSetListModel::NameRole,
                                                        QStringLiteral("Found set 901"), 1, Qt::MatchStartsWith);
        QCOMPARE(row.size(), 1);
        QVERIFY(!home->sets()->setAt(row.first().row())->checked());
    }

    // A previewed set of 4 terms shows its terms under the notice; leaving
    // returns to the search once, and the set is no longer listed.
    void aPreviewOfTooFewTermsIsRefusedOnce_data()
    {
        QTest::addColumn<bool>("backKeyFirst");
        // Both ways of leaving must end on the search screen. In the second row the preview is
        // already gone when the notice closes, so closing it must not go back one more step, which
        // would land on the home screen.
        QTest::newRow("notice closed") << false;
        QTest::newRow("back key, then notice closed") << true;
    }
    void aPreviewOfTooFewTermsIsRefusedOnce()
    {
        QFETCH(bool, backKeyFirst);
        routeSearch({901, 902});
        // Four terms is one below what a preview accepts; the search reply still reports 20, so
        // the shortage is found only after the download.
        routeSets(4);
        StartedApp started(true);
        QuizletSearchView *search = searchFor(started);
        QCOMPARE(search->lstWordLists()->sets()->rowCount(), 2);
        clickTermSetView(search->lstWordLists(), 0);
        QVERIFY(settleUntil([&] { return started.activeClass() == QLatin1String("TermSetDetailsView"); }));
        auto *preview = qobject_cast<TermSetDetailsView *>(started.nav().activeView());
        QCOMPARE(preview->currentState(), QStringLiteral("RemoteDetail"));
        QCOMPARE(preview->lstWords()->entries()->rowCount(), 4);
        // The pointer is kept across the Back key below, so the notice has to outlive the
        // preview's removal from the navigator.
        TermSetErrorPopup *notice = preview->termSetsDetailsErrorPopup();
        QVERIFY(notice && notice->isOpen());
        // The set is excluded as soon as the preview has loaded, before the player closes the
        // notice.
        QVERIFY(started.mediator().controller->excludedRemoteTermSets().contains(901));
        grab(started, QStringLiteral("preview-notice"));
        if (backKeyFirst) {
            QTest::keyClick(started.app.get(), Qt::Key_Back);
            StartedApp::settle();
            QCOMPARE(started.activeClass(), QStringLiteral("QuizletSearchView"));
        }
        notice->findChild<QPushButton *>(QStringLiteral("okButton"))->click();
        StartedApp::settle();
        QCOMPARE(started.activeClass(), QStringLiteral("QuizletSearchView"));
        // The view is fetched from the navigator again, so the test does not rely on the pointer
        // taken before the preview replaced it.
        search = qobject_cast<QuizletSearchView *>(started.nav().activeView());
        QCOMPARE(search->lstWordLists()->sets()->rowCount(), 1);
        QVERIFY(search->lstWordLists()->sets()->setAt(0)->name().startsWith(QStringLiteral("Found set 902")));
        // The same query is sent again and the server still lists 901 and 902. One remaining row
        // shows that the exclusion applies to new replies as well, not just to the rows already on
        // screen.
        QTest::mouseClick(search->btnSearch(), Qt::LeftButton);
        QTRY_COMPARE(search->currentState(), QStringLiteral("Choosing"));
        QCOMPARE(search->lstWordLists()->sets()->rowCount(), 1);
    }

    void aFailedPreviewDownloadReturnsInFailed()
    {
        routeSearch({901});
        m_server->route("/2.0/sets", [](const TestHttpServer::Request &) { return TestHttpServer::Response::text("x", 500); });
        StartedApp started(true);
        QuizletSearchView *search = searchFor(started);
        clickTermSetView(search->lstWordLists(), 0);
        // The cast gives null while another view, such as the preview, is active, so the condition
        // holds only once the search screen is back and in its failed state.
        QVERIFY(settleUntil([&] {
            auto *s = qobject_cast<QuizletSearchView *>(started.nav().activeView());
            return s && s->currentState() == QLatin1String("Failed");
        }));
        search = qobject_cast<QuizletSearchView *>(started.nav().activeView());
        QVERIFY(search->searchBar()->isEnabled());
        // The introductory group belongs to a visit without any search, so it must stay hidden
        // after a failed preview.
        QVERIFY(!search->groupOnFirstLoad()->isVisibleTo(search));
        // The failure is told once: the next return shows the results.
        started.send(ChangeViewEvent(ChangeViewEvent::CHANGE_VIEW, Constants::OptionsViewName));
        started.send(PopViewEvent());
        search = qobject_cast<QuizletSearchView *>(started.nav().activeView());
        QVERIFY(search);
        QCOMPARE(search->currentState(), QStringLiteral("Choosing"));
        QCOMPARE(search->lstWordLists()->sets()->rowCount(), 1);
    }

    // A new search empties the selection: a set ticked among the earlier
    // results is not saved by the next Save.
    void aNewSearchEmptiesTheSelection()
    {
        // The counter lives inside the handler, so the reply depends on how many searches have
        // arrived: the first lists 901, later ones 902. The lambda has to be mutable to count.
        m_server->route("/2.0/search/universal", [searches = 0](const TestHttpServer::Request &) mutable {
            return searchReply(++searches == 1 ? QList<int>{901} : QList<int>{902});
        });
        routeSets(20);
        StartedApp started(true);
        QuizletSearchView *search = searchFor(started);
        clickTermSetTick(search->lstWordLists(), 0);
        QCOMPARE(search->currentState(), QStringLiteral("Ready"));
        QTest::mouseClick(search->btnSearch(), Qt::LeftButton);
        QTRY_COMPARE(search->currentState(), QStringLiteral("Choosing"));
        QVERIFY(!search->navBar()->btnSave()->isEnabled());
        // Row 0 is now 902. Only this set is ticked after the second search, so 901 could reach
        // the cache only through a selection left over from the first.
        saveTheFirstSet(search);
        QVERIFY(settleUntil([&] { return started.activeClass() == QLatin1String("MainListsView"); }));
        const auto &saved = TermsetDataManager::getInstance().cachedTermSets();
        QVERIFY(saved.ContainsKey(902));
        QVERIFY(!saved.ContainsKey(901));
    }

    void uiScaleFactor_data()
    {
        QTest::addColumn<QSize>("resolution");
        QTest::addColumn<int>("dpi");
        QTest::addColumn<double>("factor");
        QTest::newRow("320 wide") << QSize(320, 480) << 160 << 1.0;
        // QTEST compares doubles with a relative tolerance of about 1e-12, so 4/3 written to 13
        // decimals is close enough.
        QTest::newRow("desktop, 160-dpi class") << QSize(1280, 800) << 96 << 1.3333333333333;
    }
    void uiScaleFactor()
    {
        QFETCH(QSize, resolution);
        QFETCH(int, dpi);
        DeviceProfile profile;
        profile.os = QStringLiteral("Linux 6.1");
        profile.resolution = resolution;
        profile.dpi = dpi;
        // The metrics are reset after the override is set, so that the factor is worked out from
        // this profile, and again after it is cleared, so that nothing of it stays for later
        // tests. The result is compared last because a failing QTEST returns at once and would
        // skip the clearing.
        DeviceProfile::setOverride(profile);
        DeviceMetricsHelper::reset();
        const double factor = QuizletSearchView::getUIScaleFactor();
        DeviceProfile::clearOverride();
        DeviceMetricsHelper::reset();
        QTEST(factor, "factor");
    }

    // A set of exactly 5 terms previews without a notice, and back shows
    // the earlier results again.
    void aPreviewOfFiveTermsShowsNoNotice()
    {
        routeSearch({901, 902});
        // Five terms is the smallest count tested that previews without a notice, next to the 4
        // that are refused.
        routeSets(5);
        StartedApp started(true);
        QuizletSearchView *search = searchFor(started);
        clickTermSetView(search->lstWordLists(), 0);
        QVERIFY(settleUntil([&] { return started.activeClass() == QLatin1String("TermSetDetailsView"); }));
        auto *preview = qobject_cast<TermSetDetailsView *>(started.nav().activeView());
        QCOMPARE(preview->lstWords()->entries()->rowCount(), 5);
        QVERIFY(!preview->termSetsDetailsErrorPopup());
        QVERIFY(started.app->findChild<TermSetErrorPopup *>() == nullptr);
        QTest::mouseClick(preview->btnBack(), Qt::LeftButton);
        StartedApp::settle();
        search = qobject_cast<QuizletSearchView *>(started.nav().activeView());
        QVERIFY(search);
        QCOMPARE(search->lstWordLists()->sets()->rowCount(), 2);
        // The query typed by searchFor() is still in the field, so the way back restores the text
        // along with both rows.
        QCOMPARE(search->txtSearch()->text(), QStringLiteral("verbs"));
    }

    void thePoweredByLinkUnderlinesUnderThePointer()
    {
        StartedApp started(true);
        QuizletSearchView *search = openSearch(started);
        // The events are sent straight to the link, which keeps the test independent of where the
        // real pointer is. It reads the "hovered" property and does not look at the drawn line.
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(search->powerdByLink(), &enter);
        QCOMPARE(search->powerdByLink()->property("hovered").toBool(), true);
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(search->powerdByLink(), &leave);
        QCOMPARE(search->powerdByLink()->property("hovered").toBool(), false);
    }

    // In a small window the screen's own texts shrink with the rows beside them.
    void textsFollowTheWindowSize_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<int>("link");
        QTest::addColumn<int>("title");
        QTest::newRow("1280x800") << QSize(1280, 800) << 17 << 30;
        // The scale is 800 / 1280 = 0.625: 17 * 0.625 = 10.625 rounds to 11, and 30 * 0.625 =
        // 18.75 rounds to 19.
        QTest::newRow("800x500") << QSize(800, 500) << 11 << 19;
    }
    void textsFollowTheWindowSize()
    {
        QFETCH(QSize, window);
        StartedApp started(true);
        started.app->show();
        started.app->resize(window);
        QuizletSearchView *search = openSearch(started);
        StartedApp::settle();
        QFETCH(int, link);
        QFETCH(int, title);
        QTRY_COMPARE(search->powerdByLink()->font().pixelSize(), link);
        QCOMPARE(search->grpFailedTitle()->font().pixelSize(), title);
    }

    // The failure group spans the screen's width, 200 high and centred
    // vertically, its message 80 high, centred, 92 below the group's top in
    // "Failed" and 95 in "LoadFailed": authored sizes at the window's scale.
    void failureGroupFollowsItsLayout_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QString>("state");
        QTest::addColumn<int>("messageTop");
        // The message tops are given at full scale and multiplied by the window's factor in the
        // test. At 800x500, 92 becomes 57.5 and 95 becomes 59.375.
        for (const QSize window : {QSize(1280, 800), QSize(800, 500)}) {
            const QString size = QStringLiteral("%1x%2 ").arg(window.width()).arg(window.height());
            QTest::newRow(qPrintable(size + "Failed")) << window << "Failed" << 92;
            QTest::newRow(qPrintable(size + "LoadFailed")) << window << "LoadFailed" << 95;
        }
    }
    void failureGroupFollowsItsLayout()
    {
        QFETCH(QSize, window);
        QFETCH(QString, state);
        QFETCH(int, messageTop);
        StartedApp started(true);
        started.app->resize(window);
        QuizletSearchView *search = openSearch(started);
        // The state is set by hand, so the layout is checked without a request having to fail
        // first.
        search->setCurrentState(state);
        StartedApp::settle();
        const qreal f = UiScale::instance().factor();
        // The expectations below build on this factor: 1 at 1280 wide and 0.625 at 800, where the
        // group should be 125 high and the message 50.
        QCOMPARE(f, window.width() / 1280.0);
        QWidget *group = search->grpFailed();
        QVERIFY(group->isVisibleTo(search));
        keepPicture(search->grab().toImage(),
                    QStringLiteral("search_%1_%2x%3.png").arg(state).arg(window.width()).arg(window.height()));
        const QRect placed(group->mapTo(search, QPoint(0, 0)), group->size());
        // One pixel of slack covers the rounding of scaled sizes to whole pixels and centres that
        // fall on a half pixel.
        const auto near = [](qreal actual, qreal expected) { return std::abs(actual - expected) <= 1; };
        QCOMPARE(placed.left(), 0);
        QCOMPARE(placed.width(), search->width());
        QVERIFY2(near(placed.height(), 200 * f), qPrintable(QString::number(placed.height())));
        QVERIFY2(near(placed.top() + placed.height() / 2.0, search->height() / 2.0), qPrintable(QString::number(placed.top())));
        const QLabel *message = search->grpFailedMessage();
        // The message's y() is relative to its parent, so the comparison with messageTop is valid
        // only while the group is that parent.
        QCOMPARE(message->parentWidget(), group);
        QVERIFY2(near(message->y(), messageTop * f), qPrintable(QString::number(message->y())));
        QVERIFY2(near(message->height(), 80 * f), qPrintable(QString::number(message->height())));
        QVERIFY(near(message->x() + message->width() / 2.0, group->width() / 2.0));
    }

    // The screen slides in, and out on the way back, as it stands: the
    // transition's frames show its own black ground and its controls.
    void theScreenSlidesAsItStands()
    {
        StartedApp started(true);
        // Animation has to be on before the view change is dispatched, or there would be no frame
        // halfway through to look at.
        started.nav().setAnimated(true);
        QuizletSearchManager::searchDoneFirstTime = false;
        started.app->show();
        QVERIFY(QTest::qWaitForWindowExposed(started.app.get()));
        // Dispatched directly and not through openSearch(), so that the test itself moves the
        // clock. Advancing by half of TRANSITION_MS stops the slide midway; settling then finishes
        // it and gives the picture to compare with.
        ChangeViewEvent toSearch(ChangeViewEvent::CHANGE_VIEW, Constants::QuizletSearchViewName);
        started.mediator().publicDispatch(toSearch);
        Clock::ui().advance(ViewNavigator::TRANSITION_MS / 2);
        const QImage slidingIn = started.app->grab().toImage();
        StartedApp::settle();
        auto *search = qobject_cast<QuizletSearchView *>(started.nav().activeView());
        QVERIFY(search);
        const QImage standing = started.app->grab().toImage();
        // The search button, and the ground above it, right of the title.
        QWidget *button = search->btnSearch();
        const QPoint face = button->mapTo(started.app.get(), button->rect().center());
        // One button height above the button's centre is half a button height above its top edge,
        // so this point lies on the ground and not on the button.
        const QPoint ground = face - QPoint(0, button->height());
        QCOMPARE(standing.pixelColor(ground), QColor(Qt::black));

        // The leaving screen's picture, as it starts to slide.
        search->navBar()->btnLists()->pressed();
        const QImage slidingOut = started.app->grab().toImage();
        keepPicture(slidingIn, QStringLiteral("search_sliding_in.png"));
        keepPicture(slidingOut, QStringLiteral("search_sliding_out.png"));
        // Both points are in window coordinates and are compared with the settled picture, so a
        // frame lacking either the ground or the controls fails.
        for (const QPoint probe : {face, ground}) {
            QCOMPARE(slidingIn.pixelColor(probe), standing.pixelColor(probe));
            QCOMPARE(slidingOut.pixelColor(probe), standing.pixelColor(probe));
        }
    }

    // The screen is black behind its controls, beside and below the results,
    // like the review and details screens; a result row keeps its own fill.
    void theScreenIsBlackBehindItsResults()
    {
        routeSearch({901});
        StartedApp started(true);
        QuizletSearchView *search = searchFor(started);
        TermSetListView *list = search->lstWordLists();
        QTRY_COMPARE(list->sets()->rowCount(), 1);
        StartedApp::settle();
        const QImage picture = search->grab().toImage();
        const QRect place(list->mapTo(search, QPoint(0, 0)), list->size());
        // visualRect() is in viewport coordinates, so the row is moved into the search view's
        // coordinates to match the picture.
        const QRect row = list->visualRect(list->sets()->index(0)).translated(list->viewport()->mapTo(search, QPoint(0, 0)));
        const QColor black(Qt::black);
        // The first point lies midway between the screen's left edge and the list. The second lies
        // midway between the bottom of the row and the bottom of the list, which is empty only
        // because the reply has a single set.
        QCOMPARE(picture.pixelColor(place.left() / 2, place.center().y()), black);
        QCOMPARE(picture.pixelColor(place.center().x(), (row.bottom() + place.bottom()) / 2), black);
        QVERIFY(picture.pixelColor(row.center().x() - row.width() / 4, row.center().y()) != black);
    }

private:
    void routeSearch(const QList<int> &ids)
    {
        // The query is not looked at, so each search gets the same ids. They are captured by value
        // because the handler runs after this call has returned.
        m_server->route("/2.0/search/universal", [ids](const TestHttpServer::Request &) { return searchReply(ids); });
    }
    // Every set asked for comes with `terms` terms.
    void routeSets(int terms)
    {
        // Reads the comma-separated set_ids from the query, so "901,902" with 5 terms yields two
        // sets of 5 terms each. A request without ids gets set 901.
        m_server->route("/2.0/sets", [terms](const TestHttpServer::Request &request) {
            QJsonArray sets;
            for (const QString &id : request.query.queryItemValue("set_ids").split(',', Qt::SkipEmptyParts))
                sets.append(setObject(id.toInt(), terms));
            if (sets.isEmpty())
                sets.append(setObject(901, terms));
            return TestHttpServer::Response::json(QJsonDocument(sets).toJson());
        });
    }
    static QuizletSearchView *openSearch(StartedApp &started)
    {
        // This flag is static and outlives the app of the previous test, so it is cleared to make
        // each test begin as a first visit.
        QuizletSearchManager::searchDoneFirstTime = false;
        // Shown, so the result list is laid out where its rows are tapped.
        started.app->show();
        started.send(ChangeViewEvent(ChangeViewEvent::CHANGE_VIEW, Constants::QuizletSearchViewName));
        // Null if some other view ended up active; callers use the result without checking it.
        return qobject_cast<QuizletSearchView *>(started.nav().activeView());
    }
    static QuizletSearchView *searchFor(StartedApp &started)
    {
        QuizletSearchView *search = openSearch(started);
        QTest::keyClicks(search->txtSearch(), "verbs");
        QTest::mouseClick(search->btnSearch(), Qt::LeftButton);
        // Only warns when the results do not come, because QVERIFY returns without a value and
        // cannot be used in a function that returns a pointer. The caller's own checks then fail.
        if (!QTest::qWaitFor([&] { return search->currentState() == QLatin1String("Choosing"); }))
            qWarning("the search did not answer");
        return search;
    }
    // Ticks the first set found and presses save.
    static void saveTheFirstSet(QuizletSearchView *search)
    {
        clickTermSetTick(search->lstWordLists(), 0);
        QTest::mouseClick(search->navBar()->btnSave(), Qt::LeftButton);
    }
    // Starts saving the first set found and goes back at once, to the home screen.
    static void leaveASave(StartedApp &started)
    {
        // Nothing waits between pressing Save and the Back key, so the player leaves while the
        // save is still running.
        saveTheFirstSet(searchFor(started));
        QTest::keyClick(started.app.get(), Qt::Key_Back);
    }
    // Pictures of the screen at the window's two sizes, when asked for.
    static void grabStates(StartedApp &started, QWidget *, const QString &state)
    {
        grab(started, QStringLiteral("search-") + state);
    }
    static void grab(StartedApp &started, const QString &name)
    {
        // Without the variable this returns before touching the window, so ordinary runs keep
        // their size and timing.
        const QString dir = qEnvironmentVariable("TALLOW_SHOTS_DIR");
        if (dir.isEmpty())
            return;
        for (const QSize size : {QSize(1280, 800), QSize(800, 500)}) {
            // The events are processed after each resize so that the layout has caught up before
            // the picture is taken.
            started.app->resize(size);
            QCoreApplication::processEvents();
            started.app->grab().save(QStringLiteral("%1/%2-%3x%4.png").arg(dir, name).arg(size.width()).arg(size.height()));
        }
        // The window is put back to 1280x800 whatever size it had before, so the steps after a
        // grab work at that size.
        started.app->resize(1280, 800);
    }

    std::unique_ptr<TemporaryProfile> m_profile;
    // Made anew by init() for each test, so routes set by one test are not there for the next.
    std::unique_ptr<TestHttpServer> m_server;
};

QTEST_MAIN(TestSearch)
#include "tst_search.moc"
