/*
 * Checks the services that GameController sets up and drives: device language, spoken cues, the
 * picture cache, the activity indicator and the board background, along with the bonus counter and
 * an event that carries bonus points. Most tests build their own controller, hand it a recording
 * or local collaborator, act once, and read back what arrived there. Tests that depend on time
 * advance a local Clock by hand instead of waiting. DeviceProfile, UiScale, ActivityIndicator and
 * the data managers are shared by the whole process, so a test sets its override before the call
 * that reads it, and the override has to be undone afterwards.
 */
#include "controller/GameController.h"
#include "controller/CachedImagesManager.h"
#include "controller/DeviceLanguage.h"
#include "controller/TtsSpeaker.h"
#include "platform/QueuedImageCache.h"
#include "controller/ProfileDataManager.h"
#include "controller/TermsetDataManager.h"
#include "events/BoogleGridEvent.h"
#include "model/MixedMode.h"
#include "platform/ActivityIndicator.h"
#include "platform/DeviceProfile.h"
#include "platform/Speech.h"
#include "platform/UiScale.h"
#include "platform/View.h"
#include "platform/ViewNavigator.h"
#include "services/BonusPointIncrementor.h"
#include "support/RecordingGridDisplay.h"
#include "support/TestSupport.h"
#include "views/LoadingView.h"
#include "views/components/TermPictureView.h"
#include "ui/AutoFitTextField.h"
#include "views/skins/embeds/ChromeButtonSkinEmbeds.h"

#include <QtTest>

// Qt Test runs the private slots in the order declared. A slot ending in _data fills a table for
// its namesake, which then runs once per row; cleanup() follows each of those runs.
class TestRoundServices : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void deviceLanguage_data();
    void deviceLanguage();
    void speechRewritesAndTags_data();
    void speechRewritesAndTags();
    void speechScaleMapsOntoQt();
    void platformSpeechNeverFails();
    void anUnavailableEngineSaysWhyItIsSilent();
    void picturesAreKeptAtTheSizeShown_data();
    void picturesAreKeptAtTheSizeShown();
    void speechEngineComesWithTheFirstCue();
    void excludedSetsAreKeptOnce();
    void setUpPreparesServices();
    void activityIndicatorFollowsTransitions();
    void bonusCounterTicksAndCompletes();
    void secondCountAddsWhatWasLeft();
    void bonusLabelEventCopiesShareLists();
    void backgroundFollowsLevel();
};

// Qt Test calls this even when a check has failed and returned early, so an overridden device or a
// filled store does not reach the next test.
void TestRoundServices::cleanup()
{
    DeviceProfile::clearOverride();
    TermsetDataManager::resetForTests();
    ProfileDataManager::resetForTests();
}

// The first entry of the device's list decides: en-GB before de-DE gives en and GB. A tag without
// a country falls back to US, and an empty list gives en and US. The two-letter tag jp counts as
// Japanese just as ja does, but is reported unchanged.
void TestRoundServices::deviceLanguage_data()
{
    QTest::addColumn<QStringList>("languages");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("country");
    QTest::addColumn<bool>("japanese");
    QTest::newRow("ja-JP") << QStringList{"ja-JP"} << "ja" << "JP" << true;
    QTest::newRow("ja") << QStringList{"ja"} << "ja" << "US" << true;
    QTest::newRow("jp") << QStringList{"jp"} << "jp" << "US" << true;
    QTest::newRow("en-GB") << QStringList{"en-GB", "de-DE"} << "en" << "GB" << false;
    QTest::newRow("none") << QStringList{} << "en" << "US" << false;
}

void TestRoundServices::deviceLanguage()
{
    QFETCH(QStringList, languages);
    QFETCH(QString, language);
    QFETCH(QString, country);
    QFETCH(bool, japanese);
    DeviceProfile device;
    device.languages = languages;
    // Must be installed before detectLanguage(), because the expected values are read from the
    // controller straight after that call.
    DeviceProfile::setOverride(device);
    GameController controller;
    controller.detectLanguage();
    QCOMPARE(controller.currentUserLocaleLanguage(), language);
    QCOMPARE(controller.currentUserLocaleCountry(), country);
    QVERIFY(GameController::languageWasDetected());
    // The Japanese switch is set once and stays for the process, so only the
    // Japanese rows can tell it.
    if (japanese) {
        QVERIFY(GameController::is_Japanese_version());
        QCOMPARE(controller.getCurrentDefaulDataClass(), QStringLiteral("DefaultData_TallowRise_PhrasalVerbs_Japanese"));
    }
}

// The device's country joins the tag when the cue is in the device's own language: en on an en-GB
// device becomes en-GB, while ja there stays ja. A run of two or more underscores is spoken as one
// "blank,", so five of them still give a single word; a lone underscore is left as it is.
void TestRoundServices::speechRewritesAndTags_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("spoken");
    QTest::addColumn<QString>("tag");
    QTest::newRow("device country") << "en-GB" << "look up" << "en" << "look up" << "en-GB";
    QTest::newRow("default country") << "en" << "look up" << "en" << "look up" << "en-US";
    QTest::newRow("other language") << "en-GB" << "mizu" << "ja" << "mizu" << "ja";
    QTest::newRow("blank") << "en" << "put __ on" << "en" << "put blank, on" << "en-US";
    QTest::newRow("long blank") << "en" << "a_____b" << "de" << "ablank,b" << "de";
    QTest::newRow("single underscore") << "en" << "a_b" << "en" << "a_b" << "en-US";
}

void TestRoundServices::speechRewritesAndTags()
{
    QFETCH(QString, device);
    QFETCH(QString, text);
    QFETCH(QString, language);
    QFETCH(QString, spoken);
    QFETCH(QString, tag);
    DeviceProfile profile;
    profile.languages = {device};
    DeviceProfile::setOverride(profile);
    // Declared before the controller, so it is destroyed after the speech object that holds a
    // pointer to it.
    QList<RecordingSpeech::Utterance> log;
    GameController controller;
    controller.setSpeech(std::make_unique<RecordingSpeech>(&log));
    controller.detectLanguage();
    controller.speakThroughTTS(text, language);
    QCOMPARE(log.size(), 1);
    QCOMPARE(log.first().text, spoken);
    QCOMPARE(log.first().languageTag, tag);
    // Pitch and rate do not depend on the row: whatever the text or language, a cue goes out at
    // 1.0 and 0.8.
    QCOMPARE(log.first().pitch, 1.0);
    QCOMPARE(log.first().rate, 0.8);
}

// The app's scale has 1 as normal, Qt's has 0, with limits at -1 and 1. The expected values follow
// from subtracting 1 and clamping: 0.8 becomes -0.2, 3 becomes 2 and is held at 1, and -1 becomes
// -2 and is held at -1.
void TestRoundServices::speechScaleMapsOntoQt()
{
    QCOMPARE(TextToSpeechSpeech::toQtScale(1), 0.0);
    QCOMPARE(TextToSpeechSpeech::toQtScale(0.8), 0.8 - 1.0);
    QCOMPARE(TextToSpeechSpeech::toQtScale(3), 1.0);
    QCOMPARE(TextToSpeechSpeech::toQtScale(-1), -1.0);
}

// There is nothing to compare here; the test passes when the calls return, whatever the machine
// offers.
void TestRoundServices::platformSpeechNeverFails()
{
    // With or without an engine and an audio device, speaking only may be silent.
    auto speech = Speech::create();
    speech->initialize();
    speech->speak(QStringLiteral("look up"), QStringLiteral("en-US"), 1, 0.8);
    speech->speak(QStringLiteral("mizu"), QStringLiteral("xx"), 1, 0.8);
}

void TestRoundServices::anUnavailableEngineSaysWhyItIsSilent()
{
    TextToSpeechSpeech speech(QStringLiteral("no-such-engine"));
    speech.initialize();
    // The reason has to be known after initialize() already, before anything is spoken. The
    // speak() call that follows must simply return.
    QCOMPARE(speech.whySilent(), QStringLiteral("no speech engine"));
    speech.speak(QStringLiteral("look up"), QStringLiteral("en-US"), 1, 0.8);
}

void TestRoundServices::picturesAreKeptAtTheSizeShown_data()
{
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSize>("decoded");
    QTest::addColumn<QSize>("box");
    // The enlarged row picture is the largest: twice the rows' 184 × 138 box.
    QTest::newRow("1280 × 800") << QSize(1280, 800) << QSize(1024, 768) << QSize(368, 276) << QSize(368, 276);
    // The scale is 800 / 1280 = 0.625, so the box is 368 × 0.625 = 230 wide and 276 × 0.625 =
    // 172.5 high, rounded up to 173. The picture keeps its own 4:3 shape and ends at 172, one
    // pixel less than the box.
    QTest::newRow("800 × 500") << QSize(800, 500) << QSize(1024, 768) << QSize(230, 172) << QSize(230, 173);
    // The proportions are kept, 600:1200 becoming 184:368, so this picture is higher than the 276
    // of the box. The cache budget is still reckoned from the box, not from the decoded picture.
    QTest::newRow("tall picture") << QSize(1280, 800) << QSize(600, 1200) << QSize(184, 368) << QSize(368, 276);
    // A picture smaller than the box is kept at its own size and not enlarged.
    QTest::newRow("small picture") << QSize(1280, 800) << QSize(300, 200) << QSize(300, 200) << QSize(368, 276);
}

void TestRoundServices::picturesAreKeptAtTheSizeShown()
{
    QFETCH(QSize, window);
    QFETCH(QSize, picture);
    QFETCH(QSize, decoded);
    QFETCH(QSize, box);
    TemporaryProfile profile;
    // The controller is set up at the reference size first, so that the row's window arrives as a
    // change and not as the starting state.
    UiScale::instance().setWindowSize(UiScale::REFERENCE_WINDOW);
    GameController controller;
    controller.initGameControllerClass();
    // Set-up leaves the indicator showing, and the indicator is one shared instance that would
    // stay up for later tests.
    controller.hideActivityIndicator();
    // The cache follows a later change of the window.
    UiScale::instance().setWindowSize(window);
    // A failed QCOMPARE returns from the function at once; the guard restores the shared scale on
    // that path too.
    const auto restore = qScopeGuard([] { UiScale::instance().setWindowSize(UiScale::REFERENCE_WINDOW); });
    QueuedImageCache *cache = controller.imagePreloader();
    // The spy has to listen before the load begins, or a quick answer would be missed.
    QSignalSpy loaded(cache, &QueuedImageCache::imageLoaded);
    cache->loadImage(writeStoredPicture(QStringLiteral("term.png"), picture));
    QTRY_COMPARE(loaded.count(), 1);
    QCOMPARE(loaded.at(0).at(1).value<QImage>().size(), decoded);
    // The budget is KEPT_PICTURES boxes at four bytes a pixel: one box of 368 × 276 takes 406,272
    // bytes, one of 230 × 173 takes 159,160. Converting the first factor to qint64 keeps the whole
    // product in 64 bits.
    QCOMPARE(cache->maxCacheBytes(), qint64(TermPictureView::KEPT_PICTURES) * box.width() * box.height() * 4);
}

void TestRoundServices::speechEngineComesWithTheFirstCue()
{
    DeviceLanguage language;
    TtsSpeaker speaker(language);
    // Building the speaker must not bring up an engine yet; the first speak() call does that.
    QVERIFY(!speaker.hasEngine());
    speaker.speak(QStringLiteral("look up"), QStringLiteral("en"));
    QVERIFY(speaker.hasEngine());
}

void TestRoundServices::excludedSetsAreKeptOnce()
{
    GameController controller;
    controller.addExcludedRemoteTermSet(12);
    controller.addExcludedRemoteTermSet(12);
    controller.addExcludedRemoteTermSet(9);
    // Duplicates are dropped and the order of arrival is kept, so 12, 12, 9 gives 12, 9 and not a
    // sorted list.
    QCOMPARE(controller.excludedRemoteTermSets(), (QList<int>{12, 9}));
}

void TestRoundServices::setUpPreparesServices()
{
    TemporaryProfile profile;
    QList<RecordingSpeech::Utterance> log;
    GameController controller;
    controller.setSpeech(std::make_unique<RecordingSpeech>(&log));
    // The test relies on no picture being stored under this name: the second load must end in
    // imageFailed.
    const QString picture = QueuedImageCache::appStorageAddress(QStringLiteral("77/missing.png"));
    controller.loadQuizletImage(picture); // no cache yet: nothing
    controller.initGameControllerClass();
    QVERIFY(controller.wasActivityIndicatorShown());
    QVERIFY(ActivityIndicator::instance().isShowing());
    QVERIFY(controller.imagePreloader());
    QVERIFY(controller.cachedImagesManger());
    QVERIFY(controller.imagePreloader()->enableCaching());
    QVERIFY(controller.imagePreloader()->enableQueueing());
    QCOMPARE(controller.imagePreloader()->maxActiveRequests(), 20);
    QCOMPARE(controller.imagePreloader()->maxCacheEntries(), 1000);
    // The request made before set-up was dropped, not put aside to be started once the cache
    // exists.
    QVERIFY(!controller.imagePreloader()->isPending(picture));
    // wait() counts signals that arrive while it is waiting, so the failure has to come through
    // the event loop and not from inside loadQuizletImage().
    QSignalSpy failed(controller.imagePreloader(), &QueuedImageCache::imageFailed);
    controller.loadQuizletImage(picture);
    QVERIFY(failed.wait());
    QVERIFY(!ChromeButtonSkinEmbeds::upImg.isNull());
    QVERIFY(!ChromeButtonSkinEmbeds::downImg.isNull());
    QVERIFY(ChromeButtonSkinEmbeds::upImg != ChromeButtonSkinEmbeds::downImg);
    QVERIFY(AutoFitTextField::useSystemFonts);
    // The text the controller gives as a hint while no word has been chosen.
    QCOMPARE(controller.hint(), QStringLiteral("No Word!"));
    controller.hideActivityIndicator();
}

// Follows the indicator through two view changes. Starting a transition takes it down; it returns
// when the transition ends on a LoadingView, and stays down when it ends on a plain View.
void TestRoundServices::activityIndicatorFollowsTransitions()
{
    Clock clock;
    ViewNavigator navigator(clock);
    // Even with animation off, the end of a transition is reached by advancing the clock by
    // TRANSITION_MS.
    navigator.setAnimated(false);
    GameController controller;
    // The controller learns of view changes through the navigator, so it must be attached before
    // the first push.
    controller.setViewNavigator(&navigator);
    controller.showActivityIndicator();

    navigator.pushView([] { return new View; });
    QVERIFY(!controller.wasActivityIndicatorShown());
    clock.advance(ViewNavigator::TRANSITION_MS);
    QVERIFY(!controller.wasActivityIndicatorShown());

    navigator.pushView([] { return new LoadingView; });
    QVERIFY(!controller.wasActivityIndicatorShown());
    clock.advance(ViewNavigator::TRANSITION_MS);
    QVERIFY(controller.wasActivityIndicatorShown());
    QVERIFY(ActivityIndicator::instance().isShowing());
    controller.hideActivityIndicator();
    QVERIFY(!ActivityIndicator::instance().isShowing());
}

// A point is added every 150 ms: none at 149, the first at 150, and the fifth at 5 × 150 = 750,
// which is 150 + 600.
void TestRoundServices::bonusCounterTicksAndCompletes()
{
    Clock clock;
    BonusPointIncrementor counter(clock);
    int score = 0;
    QList<int> completedAt;
    counter.setup(5, [&] { ++score; }, [&] { completedAt << score; });
    clock.advance(149);
    QCOMPARE(score, 0);
    clock.advance(1);
    QCOMPARE(score, 1);
    clock.advance(600);
    QCOMPARE(score, 5);
    // The list records the score at the moment of completion. One entry of 5 shows that the
    // callback ran once, and after the last point was added.
    QCOMPARE(completedAt, QList<int>{5});
    QVERIFY(!counter.isCounting());

    // A counter that has run out can be set up again, and the completion callback may be left out.
    // 1000 ms would have room for six ticks, yet the score stops at 5 + 2 = 7.
    counter.setup(2, [&] { ++score; });
    clock.advance(1000);
    QCOMPARE(score, 7);
}

void TestRoundServices::secondCountAddsWhatWasLeft()
{
    Clock clock;
    BonusPointIncrementor counter(clock);
    int first = 0;
    int second = 0;
    bool firstCompleted = false;
    counter.setup(10, [&] { ++first; }, [&] { firstCompleted = true; });
    clock.advance(300);
    QCOMPARE(first, 2);
    // Two of the ten points were counted in 300 ms. Starting a new count pays out the remaining
    // eight at once through the first callback, so no points are lost.
    counter.setup(3, [&] { ++second; });
    QCOMPARE(first, 10);
    // Far longer than the 450 ms that three points need, which shows that the first count does not
    // go on beside the second. Its completion callback stays uncalled, although its points were
    // paid in full.
    clock.advance(3000);
    QCOMPARE(second, 3);
    QVERIFY(!firstCompleted);
}

// A clone refers to the same lists as the event it came from, so the 7 added after cloning appears
// in the copy as well. Code that changes a list after dispatch therefore changes it for holders of
// a clone too.
void TestRoundServices::bonusLabelEventCopiesShareLists()
{
    BoogleGridEvent event(QStringLiteral("other"));
    event.luckyPoints() << 5;
    event.bonusTileCoordinates() << QPointF(1.5, 2);
    auto copy = std::static_pointer_cast<BoogleGridEvent>(event.clone());
    // The type string given to the constructor does not reach the clone, which carries the event's
    // own fixed type.
    QCOMPARE(copy->type(), BoogleGridEvent::SHOW_LUCKY_POINTS_FOR_BONUS_TILES);
    event.luckyPoints() << 7;
    QCOMPARE(copy->luckyPoints(), (QList<int>{5, 7}));
    QCOMPARE(copy->bonusTileCoordinates(), QList<QPointF>{QPointF(1.5, 2)});
    QVERIFY(!copy->bubbles());
}

void TestRoundServices::backgroundFollowsLevel()
{
    RecordingGridDisplay display;
    GameController controller;
    MixedMode mode;
    controller.setMode(&mode);
    mode.setLevel(1);
    controller.changeBackgroundCheck();
    const QString first = controller.lastRenderedBackground();
    QVERIFY(!first.isEmpty());

    // Set before the board component is attached, the material reaches it then.
    controller.setGridDisplay(&display);
    QVERIFY(display.backgroundMaterial);
    QVERIFY(!display.backgroundMaterial->alphaBlending());
    const SceneMaterialPtr material = display.backgroundMaterial;

    mode.setLevel(8); // seven names cycle: the same background
    controller.changeBackgroundCheck();
    // Level 8 is 1 + 7 and wraps round to the first name. The comparison is between pointers, so
    // the material itself is reused, not rebuilt with equal content.
    QCOMPARE(display.backgroundMaterial, material);
    mode.setLevel(2);
    controller.changeBackgroundCheck();
    QVERIFY(controller.lastRenderedBackground() != first);
    QVERIFY(display.backgroundMaterial != material);
}

// QTEST_MAIN creates the application object that the views and pictures need. The moc output is
// included below because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestRoundServices)
#include "tst_round_services.moc"
