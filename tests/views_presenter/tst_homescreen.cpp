/*
 * Starts the whole application on its home screen and checks what ticking, deleting, playing,
 * leaving and returning do to the selection. The selection lives in several places at once, namely
 * the rows, the presentation model, the store's list and the profile's ids, and the tests act
 * through clicks or events and then compare these with each other and with the widgets. Profile
 * values that start-up reads must be set before a Home is built, because its constructor already
 * activates the screen. Each test gets a temporary profile from init(), which outlives the Home
 * local to the test. One test runs this same program again as a child process to see what survives
 * a kill.
 */
#include "conf/VekContext.h"
#include "controller/CachedImagesManager.h"
#include "controller/GameController.h"
#include "controller/ProfileDataManager.h"
#include "controller/TermsetDataManager.h"
#include "events/ChangeViewEvent.h"
#include "events/GameEvent.h"
#include "events/PopViewEvent.h"
#include "model/Constants.h"
#include "model/HighScoreEntry.h"
#include "model/HighScoresTable.h"
#include "model/PlayerProfile.h"
#include "model/QuizletTermSet.h"
#include "model/ScoreSet.h"
#include "model/Settings.h"
#include "model/TermEntry.h"
#include "platform/Analytics.h"
#include "platform/LocalStore.h"
#include "platform/QueuedImageCache.h"
#include "platform/skins/SkinnedButton.h"
#include "services/SoundManager.h"
#include "support/RowTaps.h"
#include "support/StartedApp.h"
#include "support/TestHttpServer.h"
#include "support/TestSupport.h"
#include "support/UrlRecorder.h"
#include "views/MainListsView.h"
#include "views/components/ButtonNavBar.h"
#include "views/components/HighScoreGroup.h"
#include "views/components/buttons/DeleteButton.h"
#include "views/components/itemrenderers/TermSetItem.h"
#include "views/components/itemrenderers/TermSetListModel.h"
#include "views/components/itemrenderers/TermSetListView.h"
#include "views/board/ZaviruDorIroz3O.h"
#include "views/popups/HelpPagePopup_TQ.h"
#include "views/popups/RateBoxPromptPopup.h"
#include "views_presenter/MainListsViewPresentationModel.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QFrame>
#include <QLabel>
#include <QSignalSpy>
#include <QScrollBar>
#include <QtTest>
#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace {

using Ids = QList<qint32>;

// The started application on its home screen, with the saved default sets.
struct Home : StartedApp
{
    // settle() has to run before the active view is asked for. If another screen is active by
    // then, the cast leaves `home` null, which the first test checks for.
    Home() : StartedApp(true)
    {
        app->show();
        settle();
        home = qobject_cast<MainListsView *>(nav().activeView());
    }

    // The screen stays alive while others cover it.
    MainListsView *screen() const { return home; }
    TermSetListView *list() const { return screen()->termSetList(); }
    HighScoreGroup *bar() const { return screen()->highScoreBar(); }
    // The model is found by name among those the mediator has cached, and the result is
    // dereferenced, so the home screen must have been activated before this is called.
    MainListsViewPresentationModel &model() const
    {
        return *qobject_cast<MainListsViewPresentationModel *>(
            mediator().cachedModel(QStringLiteral("MainListsViewPresentationModel")));
    }
    PlayerProfile &profile() const { return app->profile(); }
    static TermsetDataManager &store() { return TermsetDataManager::getInstance(); }

    qint32 idAt(int row) const { return list()->sets()->index(row).data(TermSetListModel::IdRole).toInt(); }
    Ids rowIds() const
    {
        Ids ids;
        for (int row = 0; row < list()->count(); ++row)
            ids << idAt(row);
        return ids;
    }
    Ids selectedIds() const
    {
        Ids ids;
        for (const auto &set : model().selectedTermSets())
            ids << set->quizletID();
        return ids;
    }
    // Adds up the four colour counts of the bar. -1 means the bar has no scores at all, which
    // keeps that case apart from the 0 of an empty selection.
    int ratedTerms() const
    {
        const auto &s = bar()->scores();
        return s ? s->red() + s->orange() + s->yellow() + s->green() : -1;
    }
    // Today's best of the selection of these ids, set beforehand.
    void setTodaysBest(const Ids &ids, int best) const
    {
        TermSetIdList list;
        for (qint32 id : ids)
            list.append(id);
        // An entry is needed even for a selection never played and for an empty list, since the
        // tick test calls this with both on a new profile.
        profile().activeHighScoreTable().getHighscoreForTermsets(list)->setTodaysBest(best);
    }
    // Another screen covers the home screen, then the home screen comes back.
    void leaveAndComeBack()
    {
        // Coming back is what makes the home screen read the profile again, so changes made
        // directly to the profile show only after this.
        send(ChangeViewEvent(ChangeViewEvent::CHANGE_VIEW, Constants::OptionsViewName));
        send(PopViewEvent());
    }

    // Remembered from start-up, as activeView() would give the covering screen while another one
    // is on top.
    MainListsView *home = nullptr;
};

} // namespace

class TestHomeScreen : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_profile = std::make_unique<TemporaryProfile>();
        // The clock and the analytics log belong to the whole process, so leftovers from the test
        // before would otherwise reach this one.
        Clock::ui().purge();
        Analytics::instance().clearLog();
    }
    // The test's Home is a local variable and already gone here, so the application never outlives
    // its profile directory.
    void cleanup() { m_profile.reset(); }

    // The selection comes back from the profile's ids, in their order, as the
    // very list the store keeps; an id without a saved set is skipped.
    void theSelectionIsRebuiltFromTheProfileOnEveryReturn()
    {
        Home home;
        QVERIFY(home.screen());
        // The rows are expected in ascending order of id, whatever order the store's map gives.
        Ids sorted;
        for (const auto &set : home.store().cachedTermSets().values())
            sorted << set->quizletID();
        std::sort(sorted.begin(), sorted.end());
        // Other tests click rows up to index 3, so at least four default sets are needed.
        QVERIFY(sorted.size() >= 4);
        QCOMPARE(home.rowIds(), sorted);
        QCOMPARE(home.screen()->currentState(), MainListsView::CHOOSING_STATE);
        QVERIFY(!home.screen()->navBar()->btnPlay()->isEnabled());
        QCOMPARE(home.ratedTerms(), 0);
        QCOMPARE(home.bar()->lblMyBestTQ()->text(), QStringLiteral("0"));

        // The ids go straight into the profile, past the screen. Row 2 comes before row 0 so that
        // a selection rebuilt in row order would fail, and 999 is the id without a set.
        const Ids stored{home.idAt(2), 999, home.idAt(0)};
        for (qint32 id : stored)
            home.profile().addSelectedTermset(id);
        home.leaveAndComeBack();
        QCOMPARE(home.selectedIds(), (Ids{home.idAt(2), home.idAt(0)}));
        QCOMPARE(&home.model().selectedTermSets(), &home.store().lastSelectedTermSetsList());
        QCOMPARE(home.screen()->currentState(), MainListsView::READY_STATE);
        QVERIFY(home.screen()->navBar()->btnPlay()->isEnabled());
        for (int row = 0; row < home.list()->count(); ++row)
            QCOMPARE(home.list()->sets()->index(row).data(TermSetListModel::CheckedRole).toBool(), row == 0 || row == 2);
    }

    void ticksKeepTheSelectionAndTheProfileInStep_data()
    {
        // `clicks` are the rows clicked one after another, `selectedRows` the rows that must
        // remain ticked, in the order they were ticked.
        QTest::addColumn<QList<int>>("clicks");
        QTest::addColumn<QList<int>>("selectedRows");
        QTest::newRow("nothing") << QList<int>{} << QList<int>{};
        QTest::newRow("tick") << QList<int>{0} << QList<int>{0};
        QTest::newRow("tick, untick") << QList<int>{0, 0} << QList<int>{};
        QTest::newRow("tick, untick, tick") << QList<int>{0, 0, 0} << QList<int>{0};
        // Row 3 first: a selection kept in row order would give 1, 3 and fail.
        QTest::newRow("in tick order") << QList<int>{3, 1} << QList<int>{3, 1};
        // Ticks row 1, ticks row 2, then unticks row 1, which leaves row 2 alone.
        QTest::newRow("untick the first of two") << QList<int>{1, 2, 1} << QList<int>{2};
    }
    void ticksKeepTheSelectionAndTheProfileInStep()
    {
        QFETCH(QList<int>, clicks);
        QFETCH(QList<int>, selectedRows);
        Home home;
        Ids expected;
        int terms = 0;
        for (int row : selectedRows) {
            expected << home.idAt(row);
            terms += home.list()->sets()->setAt(row)->entries().length();
        }
        // The best is stored under the final selection before any click, so the bar can only show
        // it by looking up exactly these ids. One set gives 41 and two give 42, which tells the
        // cases apart; no selection gives 0.
        home.setTodaysBest(expected, expected.isEmpty() ? 0 : 40 + expected.size());
        // The address is taken before the clicks and compared after them: ticks must change the
        // store's list in place, because others hold on to that same object.
        const auto *selection = &home.store().lastSelectedTermSetsList();

        for (int row : clicks)
            clickTermSetTick(home.list(), row);

        // The model keeps the order of the ticks, unlike the profile's ids below.
        QCOMPARE(home.selectedIds(), expected);
        // Looking up today's best sorts the profile's ids.
        Ids stored = expected;
        std::sort(stored.begin(), stored.end());
        QCOMPARE(home.profile().selectedTermSets().ids(), stored);
        QCOMPARE(&home.store().lastSelectedTermSetsList(), selection);
        const bool ready = !expected.isEmpty();
        QCOMPARE(home.screen()->currentState(), ready ? MainListsView::READY_STATE : MainListsView::CHOOSING_STATE);
        QCOMPARE(home.screen()->navBar()->btnPlay()->isEnabled(), ready);
        // Each term of the ticked sets counts under one of the four colours, so their sum is the
        // number of terms, not of sets.
        QCOMPARE(home.ratedTerms(), terms);
        QCOMPARE(home.bar()->lblMyBestTQ()->text(), QString::number(ready ? 40 + expected.size() : 0));
    }

    void deleteTakesTheTickedSetsAway_data()
    {
        QTest::addColumn<QList<int>>("ticked");
        QTest::newRow("two ticked") << QList<int>{1, 0};
        QTest::newRow("none ticked") << QList<int>{};
    }
    void deleteTakesTheTickedSetsAway()
    {
        QFETCH(QList<int>, ticked);
        Home home;
        const Ids before = home.rowIds();
        Ids doomed;
        for (int row : ticked)
            doomed << home.idAt(row);
        // With nothing ticked no best is stored, and the figure expected before the deletion is 0
        // instead of 55.
        if (!doomed.isEmpty())
            home.setTodaysBest(doomed, 55);
        for (int row : ticked)
            clickTermSetTick(home.list(), row);
        // Checked before the deletion so that the 0 at the end is known to be a change.
        QCOMPARE(home.bar()->lblMyBestTQ()->text(), QString::number(doomed.isEmpty() ? 0 : 55));
        const auto *selection = &home.store().lastSelectedTermSetsList();

        QTest::mouseClick(home.bar()->btnDelete(), Qt::LeftButton);

        // The remaining rows must keep their order: rows 1 and 0 go, and the list then starts with
        // what was row 2.
        Ids left = before;
        left.removeIf([&](qint32 id) { return doomed.contains(id); });
        QCOMPARE(home.rowIds(), left);
        // The store is asked as well, since a row could vanish from the list while its set stayed
        // cached.
        for (qint32 id : std::as_const(doomed))
            QVERIFY(!home.store().cachedTermSets().ContainsKey(id));
        QVERIFY(home.model().selectedTermSets().isEmpty());
        // Deleting empties the store's list but does not replace it.
        QCOMPARE(&home.store().lastSelectedTermSetsList(), selection);
        QCOMPARE(home.profile().selectedTermSets().size(), 0);
        QCOMPARE(home.screen()->currentState(), MainListsView::CHOOSING_STATE);
        QVERIFY(!home.screen()->navBar()->btnPlay()->isEnabled());
        QCOMPARE(home.ratedTerms(), 0);
        // The best figure is refilled at once: the empty selection's.
        QCOMPARE(home.bar()->lblMyBestTQ()->text(), QStringLiteral("0"));
    }

    // What the player does on purpose is on the device as it happens: a
    // process killed right after a deletion and a tick keeps both. The test
    // runs itself in a child process that plays and then is killed.
    void deletionsAndTicksOutliveAKill()
    {
        // The variable is set only for the child, so it decides which role this run plays. The
        // child's branch ends in the kill and never reaches the parent's part.
        const QString killedStore = qEnvironmentVariable("TALLOW_KILLED_STORE");
        if (!killedStore.isEmpty()) {
            // init() made the child a temporary profile of its own. It is removed by hand because
            // a killed process runs no destructors.
            QDir(m_profile->path()).removeRecursively();
            // Has to come before Home, so that the child's application opens the parent's database
            // from the start.
            LocalStore::setDatabasePath(killedStore);
            Home home;
            // The ids are read before the deletion, as the rows move up afterwards.
            const Ids doomed{home.idAt(0), home.idAt(1)};
            tickTermSets(home.list(), 2);
            QTest::mouseClick(home.bar()->btnDelete(), Qt::LeftButton);
            // With rows 0 and 1 gone, row 1 is the set that stood in row 3 at the start.
            clickTermSetTick(home.list(), 1);
            std::printf("deleted %d %d, ticked %d\n", doomed[0], doomed[1], home.selectedIds().value(0));
            // Output to a pipe is buffered, and SIGKILL would throw the buffer away together with
            // the ids the parent needs.
            std::fflush(stdout);
            // The writes run beside the UI thread and end within moments; the
            // kill comes as soon as they have.
            LocalStore::waitForWrites();
            ::kill(::getpid(), SIGKILL);
        }

        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TALLOW_KILLED_STORE"), m_profile->databasePath());
        child.setProcessEnvironment(env);
        // The function's name as argument makes QtTest run this one test in the child.
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("deletionsAndTicksOutliveAKill")});
        QVERIFY(child.waitForFinished(60000));
        // A process ended by a signal counts as crashed. A normal exit would mean that the child
        // never got as far as the kill.
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        // The line is searched for in the whole output, as QtTest prints its own lines around it.
        const auto played = QRegularExpression(QStringLiteral("deleted (\\d+) (\\d+), ticked (\\d+)"))
                                .match(QString::fromUtf8(child.readAllStandardOutput()));
        QVERIFY(played.hasMatch());

        // Both managers are dropped so that the checks below read what the child left on disk and
        // not something this process already holds.
        ProfileDataManager::resetForTests();
        TermsetDataManager::resetForTests();
        // Just the tick made after the deletion is left: the two deleted ids, ticked earlier, must
        // be out of the stored selection too.
        QCOMPARE(ProfileDataManager::instance().currentProfile().selectedTermSets().ids(),
                 Ids{played.captured(3).toInt()});
        TermsetDataManager &store = TermsetDataManager::getInstance();
        store.loadCachedTermSets();
        // Ten default sets less the two deleted.
        QCOMPARE(store.cachedTermsetCount(), 8);
        QVERIFY(!store.cachedTermSets().ContainsKey(played.captured(1).toInt()));
        QVERIFY(!store.cachedTermSets().ContainsKey(played.captured(2).toInt()));
    }

    void withNoSetSavedANoticeStandsInForTheList()
    {
        Home home;
        // Hidden while there are sets, so that its showing up later is the work of the deletion.
        QVERIFY(!home.screen()->noTermSetsNotice()->isVisible());
        for (int row = 0; row < home.list()->count(); ++row)
            clickTermSetTick(home.list(), row);
        QTest::mouseClick(home.bar()->btnDelete(), Qt::LeftButton);
        QCOMPARE(home.list()->count(), 0);
        QVERIFY(home.screen()->noTermSetsNotice()->isVisible());
        QVERIFY(!home.list()->isVisible());
        // These sizes are for the kept pictures alone; the loop compares nothing.
        for (const QSize size : {QSize(1280, 800), QSize(1024, 768), QSize(800, 500)}) {
            home.app->resize(size);
            // The new layout has to be in place before the grab, or the picture would show the old
            // one.
            StartedApp::settle();
            QCoreApplication::processEvents();
            keepPicture(home.app->grab().toImage(),
                        QStringLiteral("home-no-sets-%1x%2.png").arg(size.width()).arg(size.height()));
        }
    }

    void playStartsANewRunWithTheSelection()
    {
        Home home;
        // Empty until the event comes, which keeps "not asked yet" apart from "asked with no
        // sets".
        std::optional<Ids> requested;
        // Starts as true, so the check for false at the end also needs the event to have arrived.
        bool proceeds = true;
        // Declared after the two variables its lambda refers to, and so destroyed before them.
        ListenerGroup listener;
        listener.listen<GameEvent>(home.app->contextInstance->eventDispatcher(), GameEvent::START_GAME,
                                   [&](GameEvent &e) {
            requested.emplace();
            for (const auto &set : e.termSets())
                *requested << set->quizletID();
            proceeds = e.proceedGame();
        });
        home.profile().settings().setGameplayMode(Constants::TIMED_AND_LIVES_GAMEPLAY_MODE);
        clickTermSetTick(home.list(), 2);
        clickTermSetTick(home.list(), 0);
        // Row 2 is ticked first, so names and ids are listed in that order and not in row order.
        const auto names = QStringList{home.list()->sets()->setAt(2)->name(), home.list()->sets()->setAt(0)->name()};
        const Ids ticked{home.idAt(2), home.idAt(0)};

        QTest::mouseClick(home.screen()->navBar()->btnPlay(), Qt::LeftButton);
        QCOMPARE(home.activeClass(), QStringLiteral("LoadingView"));
        // The selection is on disk before the game is asked for.
        ProfileDataManager reader;
        // A second manager loads the profile afresh, so the check sees what was stored and not the
        // running application's copy.
        reader.load();
        Ids stored = reader.currentProfile().selectedTermSets().ids();
        std::sort(stored.begin(), stored.end());
        Ids sortedTicks = ticked;
        std::sort(sortedTicks.begin(), sortedTicks.end());
        QCOMPARE(stored, sortedTicks);
        QVERIFY(!requested); // it waits for the loading screen's transition
        StartedApp::settle();

        // The game gets the sets in the order of the ticks, although the stored ids may be sorted.
        QCOMPARE(requested, std::optional<Ids>(ticked));
        // False marks a new run, as opposed to going on with an earlier one.
        QVERIFY(!proceeds);
        const QVariantMap logged = Analytics::instance().lastParameters(Constants::ANALYTICS_GENERATE_NEW_GRID_EVENT);
        // The names are logged as one string, in tick order, with " ; " between them.
        QCOMPARE(logged.value(QStringLiteral("termsets")).toString(), names.join(QStringLiteral(" ; ")));
        QCOMPARE(logged.value(QStringLiteral("gameMode")).toString(), Constants::TIMED_AND_LIVES_GAMEPLAY_MODE);
    }

    void aSetsViewButtonClinksAndOpensItsDetails()
    {
        Home home;
        // The spy must exist before the click, as the sound is counted before any further events
        // are handled.
        QSignalSpy sounds(&SoundManager::instance(), &SoundManager::soundPlayed);
        clickTermSetView(home.list(), 1);
        QCOMPARE(sounds.count(), 1);
        QCOMPARE(sounds.at(0).at(0).toString(), QStringLiteral("sounds/clink"));
        StartedApp::settle();
        QCOMPARE(home.activeClass(), QStringLiteral("TermSetDetailsView"));
    }

    // The rate prompt opens on the first activation once 20 games have been
    // counted or 500 coins earned, and never again for the profile.
    void theRatePromptWaitsForTwentyGamesOrFiveHundredCoins_data()
    {
        // The first row stays one below both limits. The others reach one limit with the other
        // value at 0, so either alone must be enough.
        QTest::addColumn<int>("games");
        QTest::addColumn<int>("coins");
        QTest::addColumn<bool>("opens");
        QTest::newRow("19 games, 499 coins") << 19 << 499 << false;
        QTest::newRow("20 games") << 20 << 0 << true;
        QTest::newRow("500 coins") << 0 << 500 << true;
    }
    void theRatePromptWaitsForTwentyGamesOrFiveHundredCoins()
    {
        QFETCH(int, games);
        QFETCH(int, coins);
        QFETCH(bool, opens);
        // Written before Home is built, because the first activation, which may open the prompt,
        // happens in its constructor.
        PlayerProfile &stored = ProfileDataManager::instance().currentProfile();
        stored.settings().setGamesPlayedCount(games);
        stored.setCoins(coins);
        Home home;
        // The prompt may not have been created at all, which counts as closed.
        const auto promptOpen = [&] { return home.app->rateBoxPrompt() && home.app->rateBoxPrompt()->isOpen(); };
        QCOMPARE(promptOpen(), opens);
        // The profile's mark is set when the prompt opens, not when the player closes it.
        QCOMPARE(home.profile().settings().wasRateBoxPromptShown(), opens);
        if (opens)
            home.app->rateBoxPrompt()->closePopup();
        // The games and coins still meet the limit after the prompt was closed, so only the mark
        // in the profile can keep it shut now.
        home.leaveAndComeBack();
        QVERIFY(!promptOpen());
    }

    // Start-up normally makes the board; without one the home screen makes it.
    void theHomeScreenMakesTheBoardWhenNoneCame()
    {
        Home home;
        // Takes away the board that start-up made. The return to the home screen then has to
        // notice that there is none.
        home.app->setbhg3d(nullptr);
        home.leaveAndComeBack();
        const ZaviruDorIroz3O *board = home.app->getbhg3d();
        QVERIFY(board);
        QCOMPARE(board->pos(), QPoint(0, 0));
        QCOMPARE(board->boardHeight(), 0.6);
    }

    // The bar's badges are there on every screen; here too they open the stores.
    void theStoreBadgesOpenTheStores()
    {
        Home home;
        // Must be there before the badges are pressed, since it collects the addresses they open.
        UrlRecorder recorder;
        ButtonNavBar *bar = home.screen()->navBar();
        // A press without a release is enough: the badges act on the press.
        QTest::mousePress(bar->appStoreBadge(), Qt::LeftButton);
        QTest::mousePress(bar->googlePlayBadge(), Qt::LeftButton);
        QCOMPARE(recorder.opened.size(), 2);
        // A desktop has no store apps: their web pages open.
        QCOMPARE(QUrl(recorder.opened.at(0)).host(), QStringLiteral("itunes.apple.com"));
        QCOMPARE(QUrl(recorder.opened.at(1)).host(), QStringLiteral("play.google.com"));
    }

    void theHelpOpensByItselfOnce_data()
    {
        QTest::addColumn<bool>("shownBefore");
        // This row has the mark already set, so no help is expected to open in it.
        QTest::newRow("a new profile") << true;
        QTest::newRow("help not shown yet") << false;
    }
    void theHelpOpensByItselfOnce()
    {
        QFETCH(bool, shownBefore);
        // Has to be set before Home is built, as the help opens during start-up.
        ProfileDataManager::instance().currentProfile().settings().setHelpViewWasShown(shownBefore);
        Home home;
        // A QPointer turns null if the popup is deleted, so the test further down stays valid.
        QPointer<HelpPagePopup_TQ> help = ButtonNavBar::helpPagePopup;
        QCOMPARE(help && help->isOpen(), !shownBefore);
        // Holds in both rows: either the mark was there before, or opening the help has set it.
        QVERIFY(home.profile().settings().helpViewWasShown());
        if (help)
            help->close();
        home.leaveAndComeBack();
        // The popup may be deleted or just closed after the first time; both count as not opened
        // again.
        QVERIFY(!ButtonNavBar::helpPagePopup || !ButtonNavBar::helpPagePopup->isOpen());
    }

    // The ticked sets' pictures are asked for while ticked, written as files
    // when the screen is left, and read from the files on the next return.
    void picturesOfTheTickedSetsAreQueuedAndKept()
    {
        // Declared before Home, so the server is still there when the application shuts down.
        TestHttpServer server;
        QVERIFY(server.listen());
        server.route(QStringLiteral("/a.png"), [](const auto &) {
            return TestHttpServer::Response::bytes(pngOf(Qt::red), "image/png");
        });
        Home home;
        QueuedImageCache *pictures = home.mediator().controller->imagePreloader();
        QSignalSpy loaded(pictures, &QueuedImageCache::imageLoaded);
        QSignalSpy failed(pictures, &QueuedImageCache::imageFailed);
        const auto set = home.list()->sets()->setAt(1);
        const auto entries = set->entries().values();
        const QString address = server.url(QStringLiteral("/a.png")).toString();
        // One real address, one "NA" and one empty string. Only the first may lead to a request;
        // asking for either of the others would show up as a failure at the end.
        entries.at(0)->setImage(address);
        entries.at(1)->setImage(QStringLiteral("NA"));
        entries.at(2)->setImage(QString());

        clickTermSetTick(home.list(), 1);
        // Checked straight after the click, before the event loop runs, so the tick itself must
        // have queued the picture.
        QVERIFY(pictures->isPending(address));
        QTRY_COMPARE(loaded.count(), 1);
        // The file's place follows from the set's id and the picture's address, so the test can
        // work it out without asking the application.
        const QString file = QueuedImageCache::appStorageFile(
            QueuedImageCache::appStorageAddress(CachedImagesManager::relativePath(set->quizletID(), address)));
        // A finished download alone writes no file; that waits until the screen is left.
        QVERIFY(!QFileInfo::exists(file));

        // The two halves of leaveAndComeBack() are sent one by one, so that the file can be
        // checked in between.
        home.send(ChangeViewEvent(ChangeViewEvent::CHANGE_VIEW, Constants::OptionsViewName));
        QVERIFY(QFileInfo::exists(file));
        home.send(PopViewEvent());
        // On the return the entry's web address has been replaced by that of the stored file.
        QVERIFY(entries.at(0)->image().startsWith(QueuedImageCache::APP_STORAGE_SCHEME));
        QCOMPARE(entries.at(1)->image(), QStringLiteral("NA"));
        QCOMPARE(failed.count(), 0);
        // Still a single request after the return, so the second showing did not go to the server.
        QCOMPARE(server.requestCount(QStringLiteral("/a.png")), 1);
    }

    // Rows and scroll range follow a new window size and scale before the
    // next event is handled.
    void theRowsAreLaidOutAgainAtOnceOnAResize()
    {
        Home home;
        TermSetListView *list = home.list();
        const QModelIndex first = list->sets()->index(0);
        // Each size differs from the one before, so every round after the first is certain to be a
        // real resize.
        for (const QSize size : {QSize(800, 500), QSize(1280, 800), QSize(1024, 768)}) {
            home.app->resize(size);
            // Asked for anew in each round, as the row height changes with the scale.
            const int row = list->rowDelegate()->sizeHint(QStyleOptionViewItem(), first).height();
            // The scroll range first: asking for a row's place lays the rows out.
            QCOMPARE(list->verticalScrollBar()->maximum(), std::max(0, list->count() * row - list->viewport()->height()));
            // The row drawn in the list must have the height the delegate asks for at the new
            // scale, with no event handled since the resize.
            QCOMPARE(list->visualRect(first).height(), row);
        }
    }

private:
    std::unique_ptr<TemporaryProfile> m_profile;
};

QTEST_MAIN(TestHomeScreen)
#include "tst_homescreen.moc"
