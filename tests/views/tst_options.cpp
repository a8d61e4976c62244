/*
 * Drives the options screen of a started application and compares it with the profile settings
 * behind it. The usual path is to change the live settings, build a StartedApp, open the screen
 * with a view-change event, operate a control and look at the result. Two readings of the settings
 * are kept apart: the live ones in the shared profile manager and the stored ones read again
 * through a fresh manager, so a change held in memory can be told from a saved one. Table rows
 * carry functions for preparing, acting and checking, which lets one test body serve many
 * controls. Further tests cover links, leaving, the next game round, layout and hover colours.
 */
#include "controller/ProfileDataManager.h"
#include "events/ChangeViewEvent.h"
#include "model/Constants.h"
#include "model/PlayerProfile.h"
#include "model/Settings.h"
#include "platform/Analytics.h"
#include "platform/AppSettings.h"
#include "platform/UiScale.h"
#include "platform/skins/SkinnedButton.h"
#include "services/SoundManager.h"
#include "support/StartedApp.h"
#include "support/TestSupport.h"
#include "support/UrlRecorder.h"
#include "views/OptionsView_TQ.h"
#include "views/components/SpinnerList.h"
#include "views/components/toggle_switch/ToggleSwitch.h"
#include "views_presenter/OptionsViewPresentationModel.h"

#include <QLabel>
#include <QSignalSpy>
#include <QUrlQuery>
#include <QtTest>
#include <functional>

namespace {
using Store = std::function<void(Settings &)>;
using Act = std::function<void(OptionsView_TQ &)>;
using Check = std::function<bool(const Settings &)>;

// The settings as the profile store holds them now, read by a second reader.
Settings storedSettings()
{
    // A separate manager is loaded on each call, so a value changed only in the shared manager's
    // memory does not appear here.
    ProfileDataManager reader;
    reader.load();
    // The settings go back by value, because reader and the profile inside it end with this
    // function.
    return reader.currentProfile().settings();
}

// Gives a reference into the shared manager's current profile: writing through it changes the
// running application's settings at once, but the store sees the change only after a save.
Settings &liveSettings() { return ProfileDataManager::instance().currentProfile().settings(); }
} // namespace

// The three function types travel through the test tables as QVariant values, so each needs a
// metatype. The macro specialises a Qt template and therefore has to stand outside the unnamed
// namespace.
Q_DECLARE_METATYPE(Store)
Q_DECLARE_METATYPE(Act)
Q_DECLARE_METATYPE(Check)

class TestOptions : public QObject
{
    Q_OBJECT

    OptionsView_TQ *openOptions(StartedApp &started)
    {
        // The screen is reached by the same kind of event for every test here. If another view
        // ends up active, the cast below gives null, which callers can check before using the
        // pointer.
        started.send(ChangeViewEvent(ChangeViewEvent::CHANGE_VIEW, Constants::OptionsViewName));
        return qobject_cast<OptionsView_TQ *>(started.nav().activeView());
    }

private Q_SLOTS:
    // Qt Test runs this before each test function and again before each data row, so every row
    // gets its own temporary profile and a purged UI clock.
    void init()
    {
        m_profile = std::make_unique<TemporaryProfile>();
        Clock::ui().purge();
    }
    // Runs even when a check has failed. A failed QVERIFY returns from the test at once, so
    // overrides cleared at the end of a test body could leak into the next row. The StartedApp is
    // a local of the test and is already gone when the profile is released.
    void cleanup()
    {
        AppSettings::clearOverrides();
        m_profile.reset();
    }

    void controlsShowTheStoredValues_data()
    {
        QTest::addColumn<Store>("stored");
        QTest::addColumn<bool>("modeSwitch");
        // This switch shows the opposite of the stored flag: giveHintAtLowerRatings true is
        // expected as a switch that is off, and the default false as one that is on.
        QTest::addColumn<bool>("hintSwitch");
        // Expected rows of the tile list: 0 for the whole word, 1 for first and last letters, 2
        // for a single letter. In the cue list 1 is the definition, 2 the term, and -1 means no
        // row is chosen.
        QTest::addColumn<int>("tileIndex");
        QTest::addColumn<int>("cueIndex");
        QTest::newRow("defaults") << Store([](Settings &) {}) << false << true << 0 << 0;
        QTest::newRow("timed, extra hints, first and last, term cue") << Store([](Settings &s) {
            s.setGameplayMode(Constants::TIMED_AND_LIVES_GAMEPLAY_MODE);
            s.setGiveHintAtLowerRatings(true);
            s.setUseLandscapeFirstLetterOnlyGameMode(true);
            s.setHintsMode(Constants::TARGET_WORD_AUDIO_CUE_HINT_MODE);
        }) << true << false << 1 << 2;
        QTest::newRow("single letter, definition cue") << Store([](Settings &s) {
            s.setUseSingleLetterModeForLandscape(true);
            s.setHintsMode(Constants::DEFINITION_AUDIO_CUE_HINT_MODE);
        }) << false << true << 2 << 1;
        // The two tile flags exclude each other when set from the screen, but a profile can hold
        // both. The list then falls back to row 0 instead of favouring one of them.
        QTest::newRow("both tile flags show whole word") << Store([](Settings &s) {
            s.setUseSingleLetterModeForLandscape(true);
            s.setUseLandscapeFirstLetterOnlyGameMode(true);
        }) << false << true << 0 << 0;
        // A hints mode that matches no row must leave the cue list without a selection, not
        // quietly show row 0 as if it were the stored choice.
        QTest::newRow("unknown cue chooses nothing") << Store([](Settings &s) { s.setHintsMode("humming"); })
                                                     << false << true << 0 << -1;
    }
    void controlsShowTheStoredValues()
    {
        QFETCH(Store, stored);
        QFETCH(bool, modeSwitch);
        QFETCH(bool, hintSwitch);
        QFETCH(int, tileIndex);
        QFETCH(int, cueIndex);
        // The values go in before the application starts, so the screen has them from the moment
        // it is opened.
        stored(liveSettings());
        StartedApp started(true);
        OptionsView_TQ *options = openOptions(started);
        QVERIFY(options);
        QCOMPARE(options->switchPlayMode()->isSelected(), modeSwitch);
        QCOMPARE(options->giveHintAtLowerRatings()->isSelected(), hintSwitch);
        QCOMPARE(options->tileTextGameModesList()->count(), 3);
        QCOMPARE(options->tileTextGameModesList()->selectedIndex(), tileIndex);
        QCOMPARE(options->cueWithModesList()->selectedIndex(), cueIndex);
        // Comparing labels ties the row numbers to their meaning. If two items changed places, the
        // index checks above could still pass while the user saw the wrong text.
        QCOMPARE(options->tileTextGameModesList()->model()->index(1, 0).data().toString(),
                 QStringLiteral("First and last letters"));
        QCOMPARE(options->cueWithModesList()->model()->index(2, 0).data().toString(), QStringLiteral("Speak the term"));
    }

    void openingAndLeavingWritesNothing()
    {
        StartedApp started(true);
        liveSettings().setLives(7); // in memory only: a save would write it
        // Taken after the change in memory, yet it still holds the old number of lives. Should
        // opening or leaving the screen save the profile, the stored lives would turn into 7 and
        // no longer equal this copy.
        const Settings before = storedSettings();
        // The analytics object is shared, so the test asks for exactly one event more than this
        // starting count and does not depend on what was logged before.
        const qsizetype viewEvents = Analytics::instance().loggedEvents().count(Constants::ANALYTICS_OPTIONS_VIEW_EVENT);
        openOptions(started);
        QCOMPARE(Analytics::instance().loggedEvents().count(Constants::ANALYTICS_OPTIONS_VIEW_EVENT), viewEvents + 1);
        QVERIFY(Analytics::instance().isTimedEventRunning(Constants::ANALYTICS_OPTIONS_VIEW_OPENED_EVENT));
        QTest::keyClick(started.app.get(), Qt::Key_Escape);
        StartedApp::settle();
        // The timed event spans the visit: it runs while the screen is open, as checked above, and
        // has to be stopped by leaving.
        QVERIFY(!Analytics::instance().isTimedEventRunning(Constants::ANALYTICS_OPTIONS_VIEW_OPENED_EVENT));
        QCOMPARE(storedSettings().lives(), before.lives());
        QCOMPARE(storedSettings().gameplayMode(), before.gameplayMode());
    }

    // Each row names the settings to start from, the action on the screen, whether that action
    // must cause a save, and a check that must hold afterwards both in memory and in the store.
    void eachChangeIsStoredAndSaved_data()
    {
        QTest::addColumn<Store>("stored");
        QTest::addColumn<Act>("act");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<Check>("check");
        const Store none = [](Settings &) {};
        // The random mode is switched on beforehand so that the mode rows can show that picking a
        // mode by hand clears it.
        const Store random = [](Settings &s) { s.setRandomGameplayMode(true); };
        QTest::newRow("timed + lives") << random << Act([](OptionsView_TQ &o) { o.switchPlayMode()->setSelected(true); })
                                       << true << Check([](const Settings &s) {
                                              return s.gameplayMode() == Constants::TIMED_AND_LIVES_GAMEPLAY_MODE
                                                     && !s.randomGameplayMode();
                                          });
        // Starting from the timed mode makes the switch open as on, so turning it off is a real
        // change.
        QTest::newRow("back to train") << Store([](Settings &s) {
            s.setGameplayMode(Constants::TIMED_AND_LIVES_GAMEPLAY_MODE);
            s.setRandomGameplayMode(true);
        }) << Act([](OptionsView_TQ &o) { o.switchPlayMode()->setSelected(false); })
                                       << true << Check([](const Settings &s) {
                                              return s.gameplayMode() == Constants::TRAIN_GAMEPLAY_MODE
                                                     && !s.randomGameplayMode();
                                          });
        // The switch is already off, so setting it off again is no change: the random flag
        // survives and nothing is saved.
        QTest::newRow("mode already stored") << random
                                             << Act([](OptionsView_TQ &o) { o.switchPlayMode()->setSelected(false); })
                                             << false << Check([](const Settings &s) { return s.randomGameplayMode(); });
        // The flag runs opposite to the switch, so turning the switch off must store true.
        QTest::newRow("hint switch off gives extra hints")
            << none << Act([](OptionsView_TQ &o) { o.giveHintAtLowerRatings()->setSelected(false); }) << true
            << Check([](const Settings &s) { return s.giveHintAtLowerRatings(); });
        QTest::newRow("hint switch on takes them away")
            << Store([](Settings &s) { s.setGiveHintAtLowerRatings(true); })
            << Act([](OptionsView_TQ &o) { o.giveHintAtLowerRatings()->setSelected(true); }) << true
            << Check([](const Settings &s) { return !s.giveHintAtLowerRatings(); });
        QTest::newRow("first and last letters")
            << none << Act([](OptionsView_TQ &o) { o.tileTextGameModesList()->setSelectedIndex(1); }) << true
            << Check([](const Settings &s) {
                   return s.useLandscapeFirstLetterOnlyGameMode() && !s.useSingleLetterModeForLandscape();
               });
        // The list goes from row 1 to row 2, and the check wants the old flag cleared as well as
        // the new one set, since both set together would read as the whole word.
        QTest::newRow("single letter clears first and last")
            << Store([](Settings &s) { s.setUseLandscapeFirstLetterOnlyGameMode(true); })
            << Act([](OptionsView_TQ &o) { o.tileTextGameModesList()->setSelectedIndex(2); }) << true
            << Check([](const Settings &s) {
                   return !s.useLandscapeFirstLetterOnlyGameMode() && s.useSingleLetterModeForLandscape();
               });
        // With both flags set the list already shows row 0, so choosing 0 directly would change
        // nothing. Going to row 1 and then back to 0 makes two real changes, and the second must
        // clear both flags.
        QTest::newRow("whole word from both flags")
            << Store([](Settings &s) {
                   s.setUseLandscapeFirstLetterOnlyGameMode(true);
                   s.setUseSingleLetterModeForLandscape(true);
               })
            << Act([](OptionsView_TQ &o) {
                   o.tileTextGameModesList()->setSelectedIndex(1);
                   o.tileTextGameModesList()->setSelectedIndex(0);
               })
            << true << Check([](const Settings &s) {
                   return !s.useLandscapeFirstLetterOnlyGameMode() && !s.useSingleLetterModeForLandscape();
               });
        // Choosing the row already shown must not tidy up the profile: both flags stay set and no
        // save happens.
        QTest::newRow("tile item already shown") << Store([](Settings &s) {
            s.setUseLandscapeFirstLetterOnlyGameMode(true);
            s.setUseSingleLetterModeForLandscape(true);
        }) << Act([](OptionsView_TQ &o) { o.tileTextGameModesList()->setSelectedIndex(0); })
                                                 << false << Check([](const Settings &s) {
                                                        return s.useLandscapeFirstLetterOnlyGameMode()
                                                               && s.useSingleLetterModeForLandscape();
                                                    });
        QTest::newRow("definition cue")
            << none << Act([](OptionsView_TQ &o) { o.cueWithModesList()->setSelectedIndex(1); }) << true
            << Check([](const Settings &s) { return s.hintsMode() == Constants::DEFINITION_AUDIO_CUE_HINT_MODE; });
        // Goes through a real click in the middle of the row 2 item instead of setting the index,
        // so the path from pointer to setting is covered too.
        QTest::newRow("cue by a tap")
            << none << Act([](OptionsView_TQ &o) {
                   SpinnerList *list = o.cueWithModesList();
                   QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                                     list->visualRect(list->model()->index(2, 0)).center());
               })
            << true << Check([](const Settings &s) { return s.hintsMode() == Constants::TARGET_WORD_AUDIO_CUE_HINT_MODE; });
    }
    void eachChangeIsStoredAndSaved()
    {
        QFETCH(Store, stored);
        QFETCH(Act, act);
        QFETCH(bool, saved);
        QFETCH(Check, check);
        stored(liveSettings());
        StartedApp started(true); // saves the stored values with the profile
        liveSettings().setLives(7); // in memory only: reaches the store with the next save
        OptionsView_TQ *options = openOptions(started);
        // The window is shown and exposed before acting, because the tap row takes its position
        // from the list as it is laid out.
        started.app->show();
        QVERIFY(QTest::qWaitForWindowExposed(started.app.get()));
        act(*options);
        QVERIFY(check(liveSettings()));
        // For rows that expect no save this holds as well, since the start has already written the
        // prepared values and the action leaves them alone.
        QVERIFY(check(storedSettings()));
        // The 7 set in memory acts as a marker. It gets into the store only if the action saved
        // the profile, so a stored 7 must go with saved being true, and any other number with
        // false.
        QCOMPARE(storedSettings().lives() == 7, saved);
    }

    // The first column is the object name of the widget to press, the second the exact address
    // expected from the overrides in the test body.
    void linksOpenTheAddressesFromSettings_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("url");
        // Written in encoded form, with blanks as %20 and parentheses as %28 and %29, because the
        // recorded address is compared as it stands.
        const QString subject = "subject=Tallow%20Rise%20Game%20%28Android%20version%29";
        QTest::newRow("feedback mail") << "sendFeedback" << "mailto:team@example.org?" + subject;
        // Put together from three overrides: the host apps.example, the application id 42 after
        // "id", and the token tok as the value of "at".
        QTest::newRow("rate button") << "rateOnAppStore" << "https://apps.example/app/id42?at=tok";
        QTest::newRow("app store badge") << "App_Store_Badge_new" << "https://apps.example/app/id42?at=tok";
        // Of this address only the id org.example.game comes from the overrides below.
        QTest::newRow("google play badge") << "GooglePlay_Badge" << "https://play.google.com/store/apps/details?id=org.example.game";
        QTest::newRow("social picture") << "facebook_like_button_small" << "https://social.example/tallow";
        QTest::newRow("compact social picture") << "facebook_like_button_small_fit" << "https://social.example/tallow";
        QTest::newRow("web site") << "webSiteLinkLabel" << "https://web.example/";
    }
    void linksOpenTheAddressesFromSettings()
    {
        QFETCH(QString, control);
        QFETCH(QString, url);
        AppSettings::setOverride(Constants::RATE_BOX_MAIL_TO_SETTING, "mailto:team@example.org");
        AppSettings::setOverride(Constants::RATE_BOX_FACEBOOK_APP_LINK_SETTING, "https://social.example/tallow");
        AppSettings::setOverride(Constants::PRODUCT_WEB_SITE_LINK_SETTING, "https://web.example/");
        AppSettings::setOverride(Constants::RATE_BOX_APPLICATION_ID_SETTING, "42");
        AppSettings::setOverride(Constants::GOOGLE_PLAY_VEK_FLASHCARD_GAME_ID_SETTING, "org.example.game");
        AppSettings::setOverride("stores/iosStoreHost", "apps.example");
        AppSettings::setOverride("stores/iosAffiliateToken", "tok");
        // The recorder is in place before the application starts and collects the opened addresses
        // in order, so the test can check both their number and their text.
        UrlRecorder recorder;
        StartedApp started(true);
        OptionsView_TQ *options = openOptions(started);
        QWidget *target = options->findChild<QWidget *>(control);
        QVERIFY(target);
        QTest::mousePress(target, Qt::LeftButton); // links act on pointer-down
        QCOMPARE(recorder.opened.size(), 1);
        QCOMPARE(recorder.opened.first(), url);
        // The release must add nothing: a link that acted on press and again on release would
        // leave two recorded addresses.
        QTest::mouseRelease(target, Qt::LeftButton);
        QCOMPARE(recorder.opened.size(), 1);
    }

    // Checks the round trip without starting the application. A character left unencoded in the
    // subject, such as an ampersand, would end the query item early, and the decoded value would
    // be shorter than the application name.
    void feedbackSubjectReadsBackWhole()
    {
        const QUrl mail = OptionsViewPresentationModel::feedbackMailUrl();
        QCOMPARE(mail.scheme(), QStringLiteral("mailto"));
        QCOMPARE(QUrlQuery(mail).queryItemValue("subject", QUrl::FullyDecoded), Constants::currentApplicationName);
    }

    void webSiteLinkUnderlinesUnderThePointer()
    {
        StartedApp started(true);
        QLabel *link = openOptions(started)->webSiteLinkLabel();
        // The enter and leave events are sent straight to the label, so neither a shown window nor
        // the real pointer is needed. The three points are the local, scene and global positions.
        QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
        QCoreApplication::sendEvent(link, &enter);
        QVERIFY(link->property("hovered").toBool());
        QVERIFY(link->font().underline());
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(link, &leave);
        QVERIFY(!link->font().underline());
    }

    void backButtonAndBackKeyPopOneScreen_data()
    {
        QTest::addColumn<bool>("key");
        QTest::newRow("back button") << false;
        QTest::newRow("back key") << true;
    }
    void backButtonAndBackKeyPopOneScreen()
    {
        QFETCH(bool, key);
        StartedApp started(true);
        // A second screen is put under the options, so that going back by one step can be told
        // from going back to the start. The start leaves two entries, and this screen and the
        // options bring the count to 4.
        started.send(ChangeViewEvent(ChangeViewEvent::CHANGE_VIEW, Constants::QuizletSearchViewName));
        OptionsView_TQ *options = openOptions(started);
        QCOMPARE(started.nav().length(), 4);
        // The spy is made only now, so sounds played while the screens were opening are not
        // counted.
        QSignalSpy sounds(&SoundManager::instance(), &SoundManager::soundPlayed);
        if (key)
            QTest::keyClick(started.app.get(), Qt::Key_Escape);
        else
            QTest::mousePress(options->backButton(), Qt::LeftButton);
        StartedApp::settle();
        QCOMPARE(started.nav().length(), 3);
        QCOMPARE(started.activeClass(), QStringLiteral("QuizletSearchView"));
        // Either way back clinks once.
        QCOMPARE(sounds.count(), 1);
        QCOMPARE(sounds.at(0).at(0).toString(), QStringLiteral("sounds/clink"));
    }

    // Follows the setting beyond the screen: the switch is turned on, the screen is left, and the
    // model built for the next round must be the timed one.
    void theNextRoundPlaysTheChosenMode()
    {
        StartedApp started(true);
        openOptions(started)->switchPlayMode()->setSelected(true);
        QTest::keyClick(started.app.get(), Qt::Key_Escape);
        StartedApp::settle();
        // The intro view is opened first and the game model is requested after it, in the order of
        // a round being started.
        started.send(ChangeViewEvent(ChangeViewEvent::CHANGE_VIEW, Constants::GameIntroStateName));
        started.send(ChangeViewEvent(ChangeViewEvent::CHANGE_MODEL, Constants::GameMainViewName));
        QCOMPARE(started.modelClass(), QStringLiteral("TimedPlusLivesGameViewPresentationModel"));
    }

    void screenFitsTheWindow_data()
    {
        addWindowSizeRows();
    }
    void screenFitsTheWindow()
    {
        QFETCH(QSize, size);
        // Called before the application is built, because text measures feed the minimum sizes
        // compared below.
        useLiberationSansForArial();
        StartedApp started(true);
        started.app->resize(size);
        OptionsView_TQ *options = openOptions(started);
        started.app->show();
        QVERIFY(QTest::qWaitForWindowExposed(started.app.get()));
        StartedApp::settle();
        // The picture is kept before any check, so a failing size still leaves an image to look
        // at.
        keepPicture(options->grab().toImage(),
                    QStringLiteral("options_%1x%2.png").arg(size.width()).arg(size.height()));
        const QRect screen = options->rect();
        // A least size above the window would mean that the layout has to squeeze or cut its
        // contents, even if each control still lies inside the screen.
        const QSize least = options->minimumSizeHint();
        QVERIFY2(least.width() <= size.width() && least.height() <= size.height(), qPrintable(QDebug::toString(least)));
        for (QWidget *control : options->findChildren<QWidget *>()) {
            // Hidden and unnamed widgets are passed over, and so are names beginning with "qt_",
            // which Qt gives to its own inner parts such as scroll area viewports.
            if (!control->isVisibleTo(options) || control->objectName().isEmpty()
                || control->objectName().startsWith("qt_"))
                continue;
            // Controls can be nested in other widgets, so their corner is mapped to the screen's
            // coordinates before the comparison.
            const QRect placed(control->mapTo(options, QPoint(0, 0)), control->size());
            QVERIFY2(screen.contains(placed), qPrintable(control->objectName()));
            QVERIFY2(control->height() >= control->minimumSizeHint().height(), qPrintable(control->objectName()));
        }
        // The switches take the window's scale: each is no taller than its
        // thumb (authored 56 px high) at that scale, so their rows shrink too.
        const int thumb = qCeil(56 * UiScale::instance().factor());
        // One pixel is allowed for rounding. At a factor of 0.5 the thumb is 28 px and a switch
        // may be up to 29 px high.
        for (ToggleSwitch *toggle : options->findChildren<ToggleSwitch *>())
            QVERIFY2(toggle->height() <= thumb + 1, qPrintable(QStringLiteral("%1: %2 px").arg(toggle->objectName()).arg(toggle->height())));
    }

    // Under the pointer the chosen item keeps its gold band, so its dark text
    // stays readable.
    void chosenItemStaysGoldUnderThePointer()
    {
        StartedApp started(true);
        OptionsView_TQ *options = openOptions(started);
        started.app->show();
        QVERIFY(QTest::qWaitForWindowExposed(started.app.get()));
        StartedApp::settle();
        SpinnerList *list = options->tileTextGameModesList();
        const QRect chosen = list->visualRect(list->currentIndex());
        // Six pixels in from the left edge, at mid height, so the sampled pixel shows the item's
        // background.
        const QPoint spot(chosen.left() + 6, chosen.center().y());
        QTest::mouseMove(list->viewport(), spot);
        // The move is also sent directly to the viewport with no button held, so the hover does
        // not hang on how the platform delivers pointer moves.
        QMouseEvent move(QEvent::MouseMove, spot, list->viewport()->mapToGlobal(spot), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(list->viewport(), &move);
        StartedApp::settle();
        const QColor band = list->viewport()->grab().toImage().pixelColor(spot);
        // Gold is recognised by much red and little blue, not by one exact colour: red 240 with
        // blue 64 passes, while a pale blue with blue 255 fails.
        QVERIFY2(band.red() > 150 && band.blue() < 120, qPrintable(band.name()));
    }

private:
    // Replaced before each row and released after it, so it outlives the application started
    // within the row.
    std::unique_ptr<TemporaryProfile> m_profile;
};

// The class with Q_OBJECT is defined in this .cpp file, so the moc output is included after it.
// Without that include the class's meta-object code would be undefined when linking.
QTEST_MAIN(TestOptions)
#include "tst_options.moc"
