/*
 * Checks what start-up leaves behind: the results of the loading steps, the default term sets,
 * their return at the next start, and the notice shown when loading fails. Wiring provides the
 * commands and the injector for tests that need no views; StartedApp and Vek_TQ run the
 * application where the active view matters. The managers, caches and pools are shared by the
 * process, so init() gives each run a new temporary profile and device. A second start is imitated
 * by resetting both data managers once the stores have been written.
 */
#include "commands/termsets/SaveDefaultTermSetsCommand.h"
#include "controller/GameController.h"
#include "controller/LoadingController.h"
#include "controller/ProfileDataManager.h"
#include "controller/TermsetDataManager.h"
#include "conf/VekContext.h"
#include "events/ApplicationEvent.h"
#include "events/ChangeViewEvent.h"
#include "events/ListsEvent.h"
#include "model/PlayerProfile.h"
#include "model/QuizletTermSet.h"
#include "model/Settings.h"
#include "platform/DeviceProfile.h"
#include "services/HexPathManager.h"
#include "services/SoundManager.h"
#include "support/StartedApp.h"
#include "support/TestSupport.h"
#include "views/board/BitmapTextureCache.h"
#include "views/board/Coin.h"
#include "views/board/CoinPool.h"
#include "views/LoadingView.h"
#include "views/NoticePopup.h"
#include "views/board/ZaviruDorIroz3O.h"

#include <QtTest>

namespace {

// The context's commands and singletons, without the application object.
struct Wiring
{
    // The mappings must exist before an event is dispatched or an object is asked of the injector,
    // so the constructor adds them and a test cannot forget to.
    Wiring() : context(nullptr, false) { context.addMappings(); }
    EventDispatcher &bus() { return context.eventDispatcher(); }
    VekContext context;
};

// Lists the ratings in the order in which values() gives the entries, so a comparison checks their
// number and positions as well as their values.
QList<int> ratingsOf(const QuizletTermSet &set)
{
    QList<int> ratings;
    for (const auto &entry : set.entries().values())
        ratings << entry->score();
    return ratings;
}

} // namespace

class TestStartup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before each test and each data row. A test that needs another device replaces the en-GB
    // one afterwards.
    void init()
    {
        m_profile = std::make_unique<TemporaryProfile>();
        DeviceProfile p;
        p.languages = {QStringLiteral("en-GB")};
        DeviceProfile::setOverride(p);
        // The UI clock is shared between tests, so work an earlier test left on it has to go
        // before this one advances the time.
        Clock::ui().purge();
    }
    void cleanup()
    {
        m_profile.reset();
        DeviceProfile::clearOverride();
    }

    void loadingRunsItsStepsInOrder()
    {
        Wiring wiring;
        QStringList sent;
        for (const QString &type : {ApplicationEvent::CREATE_DEVEDA_GRID_3D, ApplicationEvent::LOAD_DATA_SUCCESS})
            wiring.bus().addEventListener(type, [&sent, type](Event &) { sent << type; }, 100);
        // Set before loading starts, so that the muted SoundManager checked below shows that
        // loading applies the profile's setting.
        ProfileDataManager::instance().currentProfile().settings().setMuteSounds(true);

        // Loading does most of its work inside this call, which is why the events, sounds and
        // textures can be checked straight after it.
        wiring.context.injector().getInstance<LoadingController>().startLoading();

        QCOMPARE(sent, (QStringList{ApplicationEvent::CREATE_DEVEDA_GRID_3D, ApplicationEvent::LOAD_DATA_SUCCESS}));
        QVERIFY(SoundManager::instance().muted());
        QCOMPARE(SoundManager::instance().sounds().length(), 12);
        QVERIFY(SoundManager::instance().sounds().ContainsKey(QStringLiteral("sounds/clink")));
        for (const char *key : {"coins/error_highlight", "coins/highlight", "coins/selected_highlight", "coins/shadow",
                                "coins.bone", "coins.bonus", "coins.lucky", "backgrounds.darkBlue"})
            QVERIFY2(BitmapTextureCache::instance().textureExists(QString::fromLatin1(key)), key);
        QVERIFY(ZaviruDorIroz3O::backgroundMaterial());
        // The path table reads on later ticks: nothing yet, the first two lengths 150 ms on.
        QVERIFY(!HexPathManager::instance().getPathsOfSize(1));
        Clock::ui().advance(150);
        QVERIFY(HexPathManager::instance().getPathsOfSize(2));
    }

    // The device's language decides which texts are installed, seen by the title, and the
    // profile's setting decides the rating that new entries start with.
    void defaultSetsInstallWithFreshRatingsThenTheCallback_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("defaultRating");
        QTest::addColumn<QString>("titlePrefix");
        QTest::newRow("english device") << "en-US" << 2 << "Phrasal Verbs";
        QTest::newRow("japanese device, red start") << "ja-JP" << 0 << QString::fromUtf8("句動詞");
    }
    void defaultSetsInstallWithFreshRatingsThenTheCallback()
    {
        QFETCH(QString, language);
        QFETCH(int, defaultRating);
        QFETCH(QString, titlePrefix);
        DeviceProfile device;
        device.languages = {language};
        DeviceProfile::setOverride(device);
        Wiring wiring;
        GameController &controller = wiring.context.injector().getInstance<GameController>();
        // Both the detected language and the default rating have to be in place before the install
        // event goes out, since the install takes them as they are then.
        controller.detectLanguage();
        ProfileDataManager::instance().currentProfile().settings().setDefaultWordRating(defaultRating);

        bool called = false;
        // A QCOMPARE that fails in here leaves the lambda alone and marks the test as failed; the
        // test function goes on. The flag is set first, so it still tells whether the callback
        // came.
        wiring.bus().addEventListener(QStringLiteral("callback"), [&](Event &) {
            called = true;
            // The sets are in place, and written, before the callback goes out.
            QCOMPARE(TermsetDataManager::getInstance().cachedTermsetCount(), 10);
        });
        ListsEvent install(ListsEvent::SAVE_DEFAULT_TERM_SETS);
        // The event the install sends on when it is done. Dispatch is synchronous, so the flag can
        // be checked right after it.
        install.callbackEvent = std::make_shared<Event>(QStringLiteral("callback"));
        wiring.bus().dispatchEvent(install);
        QVERIFY(called);

        // Forgets what is in memory, so the sets counted below have been read back from storage.
        TermsetDataManager::resetForTests();
        ProfileDataManager::resetForTests();
        TermsetDataManager::getInstance().loadCachedTermSets();
        const auto sets = TermsetDataManager::getInstance().getVerifiedCachedTermSets();
        QCOMPARE(sets.size(), 10);
        for (const auto &set : sets) {
            QCOMPARE(set->entries().length(), 25);
            QVERIFY2(set->name().startsWith(titlePrefix), qPrintable(set->name()));
            QCOMPARE(ratingsOf(*set), QList<int>(25, defaultRating));
        }
    }

    // The callback event is optional: without one the ten sets are still installed, and no view
    // change is sent in its place.
    void installWithoutCallbackSendsNothingElse()
    {
        Wiring wiring;
        int changes = 0;
        wiring.bus().addEventListener(ChangeViewEvent::CHANGE_VIEW, [&](Event &) { ++changes; });
        wiring.bus().dispatchEvent(ListsEvent(ListsEvent::SAVE_DEFAULT_TERM_SETS));
        QCOMPARE(TermsetDataManager::getInstance().cachedTermsetCount(), 10);
        QCOMPARE(changes, 0);
    }

    // An empty set store makes the next start install the defaults again, while the ratings
    // survive because the profile holds them. The inner block ends the first app before the
    // managers are reset and the second one starts.
    void deletedAndWrittenSetsComeBackAtTheNextStart()
    {
        {
            StartedApp first(true);
            QCOMPARE(first.activeClass(), QStringLiteral("MainListsView"));
            TermsetDataManager &store = TermsetDataManager::getInstance();
            const auto sets = store.getVerifiedCachedTermSets();
            QCOMPARE(sets.size(), 10);
            sets.first()->entries().values().first()->setScore(3);
            // The loop runs over a list of its own, so removing sets from the store does not
            // disturb it.
            for (const auto &set : sets)
                store.removeFromCache(*set);
            QCOMPARE(store.cachedTermsetCount(), 0);
            // Writes the emptied set store together with the profile that still holds the changed
            // rating.
            first.app->saveStores();
        }
        TermsetDataManager::resetForTests();
        ProfileDataManager::resetForTests();
        StartedApp second(true);
        QCOMPARE(second.activeClass(), QStringLiteral("MainListsView"));
        const auto sets = TermsetDataManager::getInstance().getVerifiedCachedTermSets();
        QCOMPARE(sets.size(), 10);
        // Reinstalled sets keep the ratings the profile already holds.
        QList<int> kept(25, 2);
        // Entry 0 of the first set was given 3 before the sets were removed, so the expected list
        // is 3 followed by twenty-four 2s. The last set was not touched and has 2 throughout.
        kept[0] = 3;
        QCOMPARE(ratingsOf(*sets.first()), kept);
        QCOMPARE(ratingsOf(*sets.last()), QList<int>(25, 2));
    }

    void aRandomCoinSkinFallsBackToTheDefault()
    {
        Wiring wiring;
        Coin::coinTextureName.clear(); // as in a fresh process
        ProfileDataManager::instance().currentProfile().settings().setCoin(QStringLiteral("random"));
        wiring.context.injector().getInstance<LoadingController>().startLoading();
        QVERIFY(BitmapTextureCache::instance().textureExists(QStringLiteral("coins.bone")));
        // The coin is borrowed from a shared pool, so it is handed back at the end.
        Coin *coin = CoinPool::instance().getCoin(false, false);
        QVERIFY(coin);
        CoinPool::instance().returnCoin(coin);
    }

    void failedLoadingNamesTheFailureInsteadOfHanging()
    {
        struct FailingLoading : LoadingController {
            void startLoading() override { throw std::runtime_error("the term-set store is unreadable"); }
        } failing;
        Vek_TQ app;
        // The replacement has to be mapped before addToStage(), which starts loading. It is
        // declared before the app, so it also outlives the injector that refers to it.
        app.contextInstance->injector().mapValue<LoadingController>(failing);
        app.addToStage();
        auto *notice = app.findChild<NoticePopup *>(QStringLiteral("startupFailureNotice"));
        QVERIFY(notice);
        QVERIFY(notice->isOpen());
        QVERIFY(notice->message().contains("the term-set store is unreadable"));
        // The notice opens while the loading view stays the active one; the failure does not lead
        // on to another view.
        QVERIFY(qobject_cast<LoadingView *>(app.navigator().activeView()));
    }

private:
    std::unique_ptr<TemporaryProfile> m_profile;
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
