/*
 * Drives the application shell under Qt Test. Most cases start the application in this process
 * through StartedApp, send it navigation events, and compare the length of the view stack, the
 * class of the active screen and the class of its model with the expected ones. Three cases start
 * the built game binary instead, and judge it by its output, its exit or the profile it wrote.
 * Several cases change state that the whole process shares, such as the message handler, the
 * device override and the settings overrides. They put it back before the comparisons that depend
 * on it, because a failed comparison returns from the case at once.
 */
#include "app/Vek_TQ.h"
#include "controller/GameController.h"
#include "controller/ProfileDataManager.h"
#include "controller/TermsetDataManager.h"
#include "events/ApplicationEvent.h"
#include "events/ChangeViewEvent.h"
#include "events/PopViewEvent.h"
#include "model/Constants.h"
#include "model/PlayerProfile.h"
#include "model/Settings.h"
#include "platform/Analytics.h"
#include "platform/AppSettings.h"
#include "platform/DeviceProfile.h"
#include "platform/LocalStore.h"
#include "platform/ViewNavigator.h"
#include "support/FreshProfileTest.h"
#include "support/OpenedLinks.h"
#include "support/StartedApp.h"
#include "support/TestSupport.h"
#include "views/GameView.h"
#include "views/popups/HelpPagePopup_TQ.h"
#include "views/LoadingView.h"
#include "views/MainListsView.h"
#include "views/OptionsView_TQ.h"
#include "views/QuickstartView_TQ.h"
#include "views/QuizletSearchView.h"
#include "platform/skins/SkinnedButton.h"
#include "views/popups/RateBoxPromptPopup.h"
#include "views/ReviewView.h"
#include "views/TermSetDetailsView.h"
#include "utils/DeviceMetricsHelper.h"
#include "views_presenter/ApplicationViewPresentationModel.h"
#include "views_presenter/OptionsViewPresentationModel.h"
#include "views_presenter/PresentationModelBase.h"

#include <QCheckBox>
#include <QLoggingCategory>
#include <QProcess>
#include <QPushButton>
#include <QtTest>

// Qt Test finds the cases by their place under the private slots and runs them in the order they
// are declared. A slot whose name ends in _data fills the table for the slot of the same name,
// which then runs once per row. The helpers at the end stand in a plain private section, so they
// are not taken for cases.
class TestShell : public FreshProfileTest
{
    Q_OBJECT

private Q_SLOTS:
    // The stack holds two views both before and after the tutorial is left, so home takes the
    // tutorial's place above the loading view instead of being pushed on top of it.
    void firstStartShowsTheTutorialThenHome()
    {
        StartedApp started;
        QCOMPARE(started.nav().length(), 2);
        QCOMPARE(started.activeClass(), QStringLiteral("QuickstartView_TQ"));
        // The ten are the default sets, installed at a profile's first start. The last case counts
        // them again from the database.
        QCOMPARE(TermsetDataManager::getInstance().cachedTermsetCount(), 10);

        // The comparison of the class name above has already returned if another screen is up, so
        // the cast is used only with the tutorial showing.
        auto *tutorial = qobject_cast<QuickstartView_TQ *>(started.nav().activeView());
        QTest::mouseClick(tutorial->dontShowAgainBox(), Qt::LeftButton);
        QTest::mouseClick(tutorial->exitButton(), Qt::LeftButton);
        StartedApp::settle();
        QCOMPARE(started.nav().length(), 2);
        QCOMPARE(started.activeClass(), QStringLiteral("MainListsView"));
        QCOMPARE(started.app->profile().settings().applicationLaunchCount(), 1);
    }

    void startUpLinesGiveTheirTimesInMilliseconds()
    {
        // A Qt message handler is a plain function pointer, so the lambda below can capture
        // nothing and has to write to a static. The list outlives the call, hence the clear().
        static QStringList lines;
        lines.clear();
        // The rules have to be in force before the application starts, since the lines looked for
        // are logged during its start.
        QLoggingCategory::setFilterRules(QStringLiteral("tallow.*=true"));
        const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext &, const QString &message) { lines << message; });
        {
            // The inner block ends the application while the handler is still installed, so what
            // it logs on its way down goes to the list too and not to the test's output.
            StartedApp started(true);
        }
        qInstallMessageHandler(previous);
        // An empty rule string takes back the rules set above, so later cases log as they did
        // before.
        QLoggingCategory::setFilterRules(QString());
        // The texts are pieces of a regular expression, which is why the parentheses are escaped.
        // A line such as "app initialized: 12ms" matches. The pattern is anchored at both ends, so
        // a time with a fraction or another unit does not.
        for (const char *text :
             {"Loading view creationCompleted", "loadApplicationState\\(\\) started", "app initialized"}) {
            const QRegularExpression line(QStringLiteral("^%1: \\d+ms$").arg(QLatin1String(text)));
            QVERIFY2(!lines.filter(line).isEmpty(), text);
        }
    }

    // The argument true starts the application as if the tutorial's box had been ticked earlier.
    // Most cases below start this way, so they begin on home with a stack of length 2.
    void tickedTutorialGoesStraightHome()
    {
        StartedApp started(true);
        QCOMPARE(started.activeClass(), QStringLiteral("MainListsView"));
        QCOMPARE(started.nav().length(), 2);
    }

    // Each view name opens its screen with its model, which the screen keeps,
    // and which reports the screen to the usage analytics under its own name.
    void viewTable_data()
    {
        QTest::addColumn<QString>("viewName");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("analytics");
        // Qt Test stores a plain string literal as a QString here, so the literals fit the QString
        // columns declared above.
        QTest::newRow("tutorial") << "QuickStartView" << "QuickstartView_TQ" << "QuickstartViewPresentationModel"
                                  << "Quickstart view";
        // An empty model means that the screen has none, and an empty analytics name that nothing
        // may be logged. The intro row below has a model but no analytics name.
        QTest::newRow("loading") << "LoadingView" << "LoadingView" << "" << "";
        QTest::newRow("home") << "LocalTermSetsListState" << "MainListsView" << "MainListsViewPresentationModel"
                              << "Home view";
        QTest::newRow("details") << "TermSetDetailsView" << "TermSetDetailsView"
                                 << "LocalTermSetDetailsViewPresentationModel" << "List preview view";
        // Local and remote details share one screen class and differ in the model and in the name
        // reported.
        QTest::newRow("remote details") << "RemoteTermSetDetailsView" << "TermSetDetailsView"
                                        << "RemoteTermSetDetailsViewPresentationModel" << "List preview remote view";
        QTest::newRow("search") << "QuizletSearchView" << "QuizletSearchView" << "QuizletSearchViewPresentationModel"
                                << "Quizlet Search view";
        QTest::newRow("options") << "OptionsState" << "OptionsView_TQ" << "OptionsViewPresentationModel"
                                 << "Options view";
        QTest::newRow("intro") << "GameIntroState" << "GameView" << "GameIntroPresentationModel" << "";
        QTest::newRow("review") << "ReviewView" << "ReviewView" << "ReviewViewPresentationModel" << "End-Of-Game view";
    }
    void viewTable()
    {
        QFETCH(QString, viewName);
        QFETCH(QString, screen);
        QFETCH(QString, model);
        QFETCH(QString, analytics);
        StartedApp started(true);
        // The start has already opened home, which reports itself too. Without the clearing,
        // home's events would stand in front of the ones compared below.
        Analytics::instance().clearLog();
        started.send(ChangeViewEvent(ChangeViewEvent::CHANGE_VIEW, viewName));
        QCOMPARE(started.activeClass(), screen);
        QCOMPARE(started.modelClass(), model);
        // The screen's event, then its timed event, which runs while it is shown.
        const QString opened = analytics + QStringLiteral(" - opened");
        // The whole log is compared, so an extra event fails the row as a missing one does. For
        // the options row it must be exactly "Options view" and "Options view - opened".
        QCOMPARE(Analytics::instance().loggedEvents(),
                 analytics.isEmpty() ? QStringList() : (QStringList{analytics, opened}));
        QCOMPARE(Analytics::instance().isTimedEventRunning(opened), !analytics.isEmpty());
        if (model.isEmpty())
            return;
        // The same pointer after a pop and a second opening shows that the model was kept and used
        // again, not built anew.
        PresentationModelBase *first = started.mediator().cachedModel(model);
        started.send(PopViewEvent());
        started.send(ChangeViewEvent(ChangeViewEvent::CHANGE_VIEW, viewName));
        QCOMPARE(started.mediator().cachedModel(model), first);
    }

    void phasesSwapModelsOnTheGameScreenByMode()
    {
        StartedApp started(true);
        // The game screen has to be up first: CHANGE_MODEL puts another model on the screen that
        // is showing and opens none itself.
        started.send(ChangeViewEvent(ChangeViewEvent::CHANGE_VIEW, Constants::GameIntroStateName));
        const struct { QString name, mixed, timed; } phases[] = {
            {Constants::GameMainViewName, "MixedGameViewPresentationModel", "TimedPlusLivesGameViewPresentationModel"},
            {Constants::GameView_FadeInName, "GameFadeInPM", "GameFadeInPM"},
            {Constants::GameView_BonusCountOutName, "BonusCountOutPM", "BonusCountOutForTimedAndLivesModePM"},
            {Constants::GameView_FadeOutName, "GameCompleteFinalizePM", "GameCompleteFinalizePM"},
        };
        for (const auto &phase : phases) {
            started.send(ChangeViewEvent(ChangeViewEvent::CHANGE_MODEL, phase.name));
            QCOMPARE(started.activeClass(), QStringLiteral("GameView"));
            QCOMPARE(started.modelClass(), phase.mixed);
        }
        // The mode is changed with the game screen open. The same phase name then gives the timed
        // model, so the mode is read when the event is handled, not when the screen is opened.
        started.app->profile().settings().setGameplayMode(Constants::TIMED_AND_LIVES_GAMEPLAY_MODE);
        started.send(ChangeViewEvent(ChangeViewEvent::CHANGE_MODEL, Constants::GameMainViewName));
        QCOMPARE(started.modelClass(), QStringLiteral("TimedPlusLivesGameViewPresentationModel"));
        // The mixed model stays in the cache after the timed one has taken its place on the
        // screen.
        QVERIFY(started.mediator().cachedModel("MixedGameViewPresentationModel"));
        // Loading, home and game: the five model changes above pushed nothing.
        QCOMPARE(started.nav().length(), 3);
    }

    void unknownOrMisusedViewNamesAreIgnored()
    {
        StartedApp started(true);
        // ignoreMessage() has to come before the event that logs the line. It also acts as a
        // check, because Qt Test fails a case whose announced message never arrives.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("unknown view"));
        started.send(ChangeViewEvent(ChangeViewEvent::CHANGE_VIEW, "NoSuchView"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("phase of a round"));
        // This name is a phase, valid with CHANGE_MODEL as in the case above. Sent as CHANGE_VIEW
        // it must be refused with a warning and leave the stack as it was.
        started.send(ChangeViewEvent(ChangeViewEvent::CHANGE_VIEW, Constants::GameMainViewName));
        QCOMPARE(started.activeClass(), QStringLiteral("MainListsView"));
        QCOMPARE(started.nav().length(), 2);
    }

    void popsCountAndPopToFirst()
    {
        StartedApp started(true);
        started.send(ChangeViewEvent(ChangeViewEvent::CHANGE_VIEW, "LoadingView"));
        // The last argument is the number of views to pop before the new one is pushed. The stack
        // goes from 3 to 2 and back to 3, so the loading view on top is replaced by the game.
        started.send(ChangeViewEvent(ChangeViewEvent::CHANGE_VIEW, Constants::GameIntroStateName, {}, 1));
        QCOMPARE(started.nav().length(), 3); // loading, home, game
        started.send(ChangeViewEvent(ChangeViewEvent::CHANGE_VIEW, Constants::ReviewViewName));
        QCOMPARE(started.nav().length(), 4);
        // Popping to the first goes down to home and not to the bottom of the stack: the length
        // ends at 2, with the loading view still under home. Sent again at that point, it changes
        // nothing.
        started.send(PopViewEvent(0, true));
        QCOMPARE(started.nav().length(), 2);
        QCOMPARE(started.activeClass(), QStringLiteral("MainListsView"));
        started.send(PopViewEvent(0, true));
        QCOMPARE(started.nav().length(), 2);
        started.send(ChangeViewEvent(ChangeViewEvent::CHANGE_VIEW, Constants::OptionsViewName));
        started.send(ChangeViewEvent(ChangeViewEvent::CHANGE_VIEW, Constants::QuizletSearchViewName));
        // Options and search bring the stack to 4, and a count of 1 takes it back to 2. A
        // PopViewEvent's count is therefore in addition to the top view, unlike the count of a
        // ChangeViewEvent, where 1 pops one view.
        started.send(PopViewEvent(1));
        QCOMPARE(started.nav().length(), 2);
    }

    // The model is given its data only once the pops of the request are made.
    void popsAreMadeBeforeTheModelGetsItsData()
    {
        StartedApp started(true);
        started.send(ChangeViewEvent(ChangeViewEvent::CHANGE_VIEW, "LoadingView"));
        QCOMPARE(started.nav().length(), 3);
        // The intro's model says when its data is not a board: that line marks the moment.
        static ViewNavigator *navigator = nullptr;
        // No stack has a length of -1, so the comparison with 2 also fails when the handler never
        // saw the line.
        static int lengthWhenGiven = -1;
        navigator = &started.nav();
        // The handler takes the length at the very moment the model logs its complaint. It reads
        // the stack through the static pointer, since it can capture nothing.
        const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &,
                                                                    const QString &message) {
            if (message.contains(QLatin1String("no board model")))
                lengthWhenGiven = navigator->length();
        });
        // The data 42 is no board on purpose, to make the model log the line the handler waits
        // for. The count of 1 asks for the loading view to be popped first.
        ChangeViewEvent intro(ChangeViewEvent::CHANGE_VIEW, Constants::GameIntroStateName, 42, 1);
        // The event is a named variable passed straight to the mediator so that its pop count can
        // be read afterwards. It must be 0 by then, the pops having been made.
        started.mediator().changeView(intro);
        qInstallMessageHandler(previous);
        // The length was 3, the pop made it 2, and the game screen brings it back to 3. A 3 here
        // would mean that the model got its data before the pop.
        QCOMPARE(lengthWhenGiven, 2);
        QCOMPARE(intro.popViewsNumberBeforeChange, 0);
        QCOMPARE(started.nav().length(), 3);
        QCOMPARE(started.activeClass(), QStringLiteral("GameView"));
    }

    void modelHooksRunInOrderAndAfterTransitionComesLater()
    {
        StartedApp started(true);
        started.send(ChangeViewEvent(ChangeViewEvent::CHANGE_VIEW, Constants::OptionsViewName));
        auto *options = started.mediator().cachedModel("OptionsViewPresentationModel");
        QVERIFY(options->isActive());
        QCOMPARE(options->viewObject(), started.nav().activeView());
        bool after = false;
        started.send(PopViewEvent());
        // Leaving the screen makes the model inactive and takes its view away, but the model
        // object lives on in the cache, so the pointer is still good here and for the second
        // opening.
        QVERIFY(!options->isActive());
        QVERIFY(!options->viewObject());
        QMetaObject::Connection c = connect(&started.nav(), &ViewNavigator::transitionEnd, this, [&] { after = true; });
        // Dispatched directly, with the clock left where it is, so the transition is still running
        // at the next two checks: the model is active at once, while transitionEnd has yet to
        // come.
        started.mediator().publicDispatch(*std::make_shared<ChangeViewEvent>(ChangeViewEvent::CHANGE_VIEW,
                                                                             Constants::OptionsViewName));
        QVERIFY(options->isActive());
        QVERIFY(!after);
        // The transition runs on the interface clock, so the case moves that clock by the
        // transition's length instead of waiting in real time.
        Clock::ui().advance(ViewNavigator::TRANSITION_MS);
        QVERIFY(after);
        // The lambda writes to a local variable, while its context, the test object, outlives this
        // call. The connection has to go before that variable does.
        disconnect(c);
    }

    void backKey_data()
    {
        QTest::addColumn<QString>("viewName");
        QTest::addColumn<QString>("phase");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("lengthAfter");
        // An empty view name leaves the application on home, and an empty phase sends no second
        // event. The length tells a swallowed key from a pop: home stays at 2, and loading stays
        // at 3.
        QTest::newRow("home swallows") << "" << "" << "MainListsView" << 2;
        QTest::newRow("loading swallows") << "LoadingView" << "" << "LoadingView" << 3;
        QTest::newRow("tutorial from help leaves") << "SHOW_QUICKSTART_VIEW" << "" << "MainListsView" << 2;
        QTest::newRow("details back one") << "TermSetDetailsView" << "" << "MainListsView" << 2;
        QTest::newRow("search back one") << "QuizletSearchView" << "" << "MainListsView" << 2;
        QTest::newRow("options back one") << "OptionsState" << "" << "MainListsView" << 2;
        QTest::newRow("intro does nothing") << "GameIntroState" << "" << "GameView" << 3;
        QTest::newRow("play goes home") << "GameIntroState" << "GameView" << "MainListsView" << 2;
        QTest::newRow("fade-in does nothing") << "GameIntroState" << "GameView_FadeIn" << "GameView" << 3;
        // Intro and review make a stack of 4. One key press takes it to 2, past the game screen
        // and not just one view back.
        QTest::newRow("review goes home") << "GameIntroState" << "ReviewView" << "MainListsView" << 2;
    }
    void backKey()
    {
        QFETCH(QString, viewName);
        QFETCH(QString, phase);
        QFETCH(QString, after);
        QFETCH(int, lengthAfter);
        StartedApp started(true);
        // The tutorial asked for from help has an application event of its own. The name in the
        // table only selects this branch and is never sent as a view name.
        if (viewName == "SHOW_QUICKSTART_VIEW")
            started.send(ApplicationEvent(ApplicationEvent::SHOW_QUICKSTART_VIEW));
        else if (!viewName.isEmpty())
            started.send(ChangeViewEvent(ChangeViewEvent::CHANGE_VIEW, viewName));
        // Review is a screen of its own and needs CHANGE_VIEW, whereas the other phases in the
        // table are models of the game screen and need CHANGE_MODEL.
        if (phase == Constants::ReviewViewName)
            started.send(ChangeViewEvent(ChangeViewEvent::CHANGE_VIEW, phase));
        else if (!phase.isEmpty())
            started.send(ChangeViewEvent(ChangeViewEvent::CHANGE_MODEL, phase));
        // Escape is pressed here and Key_Back in the next case, so between them both keys are
        // tried.
        QTest::keyClick(started.app.get(), Qt::Key_Escape);
        StartedApp::settle();
        QCOMPARE(started.activeClass(), after);
        QCOMPARE(started.nav().length(), lengthAfter);
    }

    void backKeyClosesTheHelpPopupOnly()
    {
        StartedApp started(true);
        auto *help = new HelpPagePopup_TQ(started.app.get());
        // The application is told which popup is current before the key is pressed. The popup is
        // read again after the key, so closing it must not delete it at once.
        started.app->currentHelpPopupInstance = help;
        help->open(started.app.get(), true);
        QTest::keyClick(started.app.get(), Qt::Key_Back);
        QVERIFY(!help->isOpen());
        QCOMPARE(started.activeClass(), QStringLiteral("MainListsView"));
    }

    void frameDeltaIsCappedAt2000()
    {
        // The probe overrides the per-frame hook to record the time step each frame is given.
        struct Probe : MobileGameApp {
            QList<double> seen;
            void UpdateEachFrameProcessing(double dt) override { seen << dt; }
        } app;
        app.UpdateEachFrameAt(1500); // the first frame: the time since start-up
        app.UpdateEachFrameAt(6500); // a 5 s gap
        app.UpdateEachFrameAt(6516);
        // The steps are 1500 - 0, then 6500 - 1500 = 5000 cut to 2000, then 6516 - 6500 = 16. Only
        // the step is cut, not the stored time: had the timer been left at 3500, the third step
        // would have been 3016, cut to 2000.
        QCOMPARE(app.seen, (QList<double>{1500, 2000, 16}));
        QCOMPARE(app.LastTimer, 6516);
    }

    void rateLinksAndPromptOncePerProfile()
    {
        StartedApp started(true);
        // Collects the links the application opens, so that the case can read them. The reference
        // below follows the list as it grows.
        OpenedLinks links;
        const QList<QUrl> &opened = links.urls;
        // The first check opens the prompt and marks the profile as having seen it. The second
        // check, after the button has been used, finds that mark and leaves the prompt closed.
        started.app->checkRateBoxConditions();
        QVERIFY(started.app->rateBoxPrompt()->isOpen());
        QVERIFY(started.app->profile().settings().wasRateBoxPromptShown());
        QTest::mouseClick(started.app->rateBoxPrompt()->sendLoveButton(), Qt::LeftButton);
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened.first().host(), QStringLiteral("itunes.apple.com"));
        QVERIFY(opened.first().path().startsWith("/app/id"));
        started.app->checkRateBoxConditions();
        QVERIFY(!started.app->rateBoxPrompt()->isOpen());
    }

    // A desktop's opener takes any link and fails out of sight where no
    // program handles the stores' own schemes: there their web pages open.
    // A phone tries its store's app first and falls back to the web page.
    void storeLinks_data()
    {
        QTest::addColumn<QString>("os");
        QTest::addColumn<bool>("storeAppTakesIt");
        QTest::addColumn<bool>("rate");
        QTest::addColumn<QStringList>("schemes");
        // Each list holds the schemes in the order they are tried. Two entries mean that the first
        // was refused and the web page followed, and one entry means that no second try was made.
        const QStringList web{"https"};
        QTest::newRow("desktop: rate") << "Linux 6.1" << true << true << web;
        QTest::newRow("desktop: Google Play") << "Linux 6.1" << true << false << web;
        QTest::newRow("iPhone: rate") << "iPhone OS 17" << true << true << QStringList{"itms-apps"};
        QTest::newRow("iPhone without the store's app") << "iPhone OS 17" << false << true
                                                        << QStringList{"itms-apps", "https"};
        QTest::newRow("iPhone: Google Play") << "iPhone OS 17" << true << false << web;
        QTest::newRow("Android: rate") << "Android" << true << true << QStringList{"market"};
        QTest::newRow("Android without the store's app") << "Android" << false << false
                                                         << QStringList{"market", "https"};
    }
    void storeLinks()
    {
        QFETCH(QString, os);
        QFETCH(bool, storeAppTakesIt);
        QFETCH(bool, rate);
        QFETCH(QStringList, schemes);
        StartedApp started(true);
        DeviceProfile device = DeviceProfile::current();
        device.os = os;
        DeviceProfile::setOverride(device);
        // The helper is reset after each change of the device, here and after the override is
        // cleared, so that it works from the device now in force.
        DeviceMetricsHelper::reset();
        // The callback answers for the system's opener: web pages are always taken, a store's own
        // scheme only where the row says so. Refused links are recorded too, which is how the
        // fallback rows come to list two schemes.
        OpenedLinks links([&](const QUrl &url) { return storeAppTakesIt || url.scheme() == QLatin1String("https"); });
        rate ? started.app->navigateToRateApp() : started.app->navigateToGooglePlayAppLink();
        // The device is put back before the first comparison, so a failing row does not pass its
        // device on to the next one.
        DeviceProfile::clearOverride();
        DeviceMetricsHelper::reset();
        QStringList opened;
        for (const QUrl &url : links.urls)
            opened << url.scheme();
        QCOMPARE(opened, schemes);
        // Android rates in its own store.
        const bool appStore = rate && os != QLatin1String("Android");
        // The last link is the one that was taken, so it is the one that has to carry the
        // application's id.
        const QUrl last = links.urls.last();
        const QString id = appStore ? Constants::RATE_BOX_APPLICATION_ID() : Constants::GOOGLE_PLAY_VEK_FLASHCARD_GAME_ID();
        QVERIFY2(last.toString().contains(id), qPrintable(last.toString()));
        // The host is compared for web pages only, since a store's own scheme need not name one.
        if (last.scheme() == QLatin1String("https"))
            QCOMPARE(last.host(), appStore ? QStringLiteral("itunes.apple.com") : QStringLiteral("play.google.com"));
    }

    // Links come from settings, which a planted file can fill with anything.
    void onlyWebPagesAndMailLeaveTheGame_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("opens");
        QTest::newRow("web page") << "https://www.tallowrise.example/" << true;
        QTest::newRow("plain web page") << "http://www.tallowrise.example/help" << true;
        QTest::newRow("mail") << "mailto:hello@tallowrise.example?subject=Tallow%20Rise" << true;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("script") << "javascript:alert(1)" << false;
        QTest::newRow("share") << "smb://host/share" << false;
        // A path with no scheme is refused even with a subject attached, so the likeness to a mail
        // link does not help it.
        QTest::newRow("program with a subject") << "/usr/bin/xterm?subject=Tallow%20Rise" << false;
        QTest::newRow("desktop entry") << "evil.desktop" << false;
        // The scheme alone is not enough: with three slashes the URL has an empty host, and a web
        // link needs one.
        QTest::newRow("web without a host") << "https:///etc/passwd" << false;
        QTest::newRow("App Store's scheme on a desktop") << "itms-apps://itunes.apple.com/app/id1" << false;
        QTest::newRow("Google Play's scheme on a desktop") << "market://details?id=x" << false;
    }
    void onlyWebPagesAndMailLeaveTheGame()
    {
        QFETCH(QString, link);
        QFETCH(bool, opens);
        OpenedLinks links;
        // Announced only for refused links, because an announced warning that never comes would
        // fail the rows that open.
        if (!opens)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Refused to open the link"));
        QCOMPARE(VekAppMobile::openUrl(QUrl(link)), opens);
        // A refused link must not reach the opener at all, so the list stays empty and the return
        // value is not the only evidence.
        QCOMPARE(links.urls.size(), opens ? 1 : 0);
    }

    void theFeedbackLinkOpensOnlyMail()
    {
        OpenedLinks links;
        // The setting gets a program's path in place of a mail address, and the click must then
        // open nothing.
        AppSettings::setOverride(Constants::RATE_BOX_MAIL_TO_SETTING, QStringLiteral("/usr/bin/xterm"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Refused to open the link"));
        OptionsViewPresentationModel().handleSendFeedBackButtonClick();
        AppSettings::clearOverrides();
        QVERIFY(links.urls.isEmpty());
        // With the override gone, the same click uses the regular setting and opens one mail link.
        // This shows that the empty list above came from the refusal and not from a dead button.
        OptionsViewPresentationModel().handleSendFeedBackButtonClick();
        QCOMPARE(links.urls.size(), 1);
        QCOMPARE(links.urls.first().scheme(), QStringLiteral("mailto"));
    }

    void boardHeight_data()
    {
        QTest::addColumn<int>("dpi");
        QTest::addColumn<int>("resolutionX");
        QTest::addColumn<double>("height");
        // The other two rows each change one input of this one, the width or the density, and
        // either change alone brings the height down to 0.6.
        QTest::newRow("160 at 768") << 160 << 768 << 0.8;
        QTest::newRow("160 at 800") << 160 << 800 << 0.6;
        QTest::newRow("320 at 768") << 320 << 768 << 0.6;
    }
    void boardHeight()
    {
        QFETCH(int, dpi);
        QFETCH(int, resolutionX);
        QFETCH(double, height);
        QCOMPARE(VekAppMobile::boardHeightFor(dpi, resolutionX), height);
    }

    void binaryStartsOffscreenAndQuitsCleanly()
    {
        QProcess game;
        QProcessEnvironment env = gameEnvironment();
        // Lets the info lines of this category through, so that they show in the output searched
        // below.
        env.insert("QT_LOGGING_RULES", "tallow.app.info=true");
        startGame(game, env, "--quit-after");
        // The binary ends itself after 2.5 s, so the 30 s only bound a start that is slow or
        // hangs.
        QVERIFY(game.waitForFinished(30000));
        const QString out = QString::fromUtf8(game.readAll());
        QCOMPARE(game.exitStatus(), QProcess::NormalExit);
        QCOMPARE(game.exitCode(), 0);
        // The profile is new and nobody ticks the box, so the tutorial is still showing when the
        // binary quits.
        QVERIFY2(out.contains("screen at quit: QuickstartView_TQ"), qPrintable(out));
    }

    // A player's log: warnings and the start-up lines, no debug lines (they
    // hold what the player searches for and plays), unless a developer asks.
    void thePlayersLogHoldsNoDebugLines_data()
    {
        QTest::addColumn<QString>("rules");
        QTest::addColumn<bool>("debugLines");
        QTest::newRow("by default") << QString() << false;
        QTest::newRow("a developer's rules") << "tallow.*.debug=true" << true;
    }
    void thePlayersLogHoldsNoDebugLines()
    {
        QFETCH(QString, rules);
        QFETCH(bool, debugLines);
        QProcess game;
        QProcessEnvironment env = gameEnvironment();
        // Puts type and category in front of each line, which the patterns below rely on to tell
        // debug lines from info lines.
        env.insert("QT_MESSAGE_PATTERN", "%{type} %{category}: %{message}");
        // Both variables can carry logging rules from the machine that runs the test. They are
        // removed so that a row's own rules are the only ones from the environment.
        env.remove("QT_LOGGING_CONF");
        env.remove("QT_LOGGING_RULES");
        if (!rules.isEmpty())
            env.insert("QT_LOGGING_RULES", rules);
        startGame(game, env, "--quit-after");
        QVERIFY(game.waitForFinished(30000));
        const QStringList lines = QString::fromUtf8(game.readAll()).split(QLatin1Char('\n'));
        // Checks both ways: by default no debug line may appear, and with a developer's rules at
        // least one must. The start-up line below has to be there in either row.
        QCOMPARE(!lines.filter(QRegularExpression("^debug tallow\\.")).isEmpty(), debugLines);
        QVERIFY2(!lines.filter(QRegularExpression("^info tallow\\.views_presenter: app initialized: \\d+ms$")).isEmpty(),
                 qPrintable(lines.join(QLatin1Char('\n'))));
    }

    void whatThePlayerKeepsIsWrittenWhenTheWindowCloses()
    {
        // The second start counts itself in the profile; nothing but the quit
        // writes that count (the default sets are installed at the first start only).
        for (int run = 1; run <= 2; ++run) {
            QProcess game;
            QProcessEnvironment env = gameEnvironment();
            env.insert("HOME", profilePath());
            // Ends the binary by closing its window, not by the quit the two cases above use, as
            // the saving has to work on this way out as well.
            startGame(game, env, "--close-after");
            QVERIFY(game.waitForFinished(30000));
            QCOMPARE(game.exitStatus(), QProcess::NormalExit);
            QCOMPARE(game.exitCode(), 0);
        }
        // The binary was given profilePath() + "/data" as its data directory, and its store lies
        // below that. The path here must match the one the binary works out for itself.
        LocalStore::setDatabasePath(profilePath() + "/data/TallowRise/tallow-rise/stores.sqlite");
        // Both managers are reset after the path is set, so that they read the binary's database
        // and not what earlier cases left in memory.
        ProfileDataManager::resetForTests();
        TermsetDataManager::resetForTests();
        QCOMPARE(ProfileDataManager::instance().currentProfile().settings().applicationLaunchCount(), 2);
        TermsetDataManager::getInstance().loadCachedTermSets();
        // Still ten after two starts: the second one did not install the default sets again.
        QCOMPARE(TermsetDataManager::getInstance().cachedTermsetCount(), 10);
    }

private:
    // The game binary's environment: no screen, and the test's profile in
    // place of the player's data and settings.
    QProcessEnvironment gameEnvironment() const
    {
        // Starts from the test's own environment, so whatever else the binary needs to run is
        // kept, and replaces just these variables. Callers add their own to the copy they get
        // back.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("XDG_DATA_HOME", profilePath() + "/data");
        env.insert("XDG_CONFIG_HOME", profilePath() + "/config");
        return env;
    }
    // Starts the game binary, which ends itself by `ending` ("--quit-after"
    // or "--close-after") 2.5 s in; its output and errors come as one.
    static void startGame(QProcess &game, const QProcessEnvironment &env, const QString &ending)
    {
        // Environment and channel mode apply only to a process started after they are set, so both
        // come before start(). The call returns without waiting, and the callers wait for the end
        // themselves.
        game.setProcessEnvironment(env);
        game.setProcessChannelMode(QProcess::MergedChannels);
        // The binary is looked for one directory above the test's own, so the result does not
        // depend on the directory the test is run from.
        game.start(QCoreApplication::applicationDirPath() + "/../tallow-rise", {ending, QStringLiteral("2500")});
    }
};

// Supplies main(). The class is declared in a source file and not in a header, so the generated
// meta-object code has to be included here, after the class.
QTEST_MAIN(TestShell)
#include "tst_shell.moc"
