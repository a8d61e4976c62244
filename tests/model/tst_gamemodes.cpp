/*
 * Tests the game modes alone, with a controller, and in whole runs started over an event bus.
 * Tests that need delays use a bench with two clocks, one for the application and one for the
 * board, which move when the test says so, while sounds and mode events land in lists. A mode's
 * countdown is fed separately, through Update() calls in milliseconds. The run tests add a
 * context: a start event leads through a command to the manager, which picks the mode and level
 * and then asks for a grid or for the home view.
 */
#include "commands/game/PlayAgainCommand.h"
#include "controller/GameController.h"
#include "controller/GameplayManager.h"
#include "controller/ProfileDataManager.h"
#include "controller/TermsetDataManager.h"
#include "events/GameEvent.h"
#include "events/GridGeneratorEvent.h"
#include "events/PopViewEvent.h"
#include "model/DevedaHexGridStack.h"
#include "model/LivesMode.h"
#include "model/MixedMode.h"
#include "model/QuizletSetData.h"
#include "model/QuizletTermSet.h"
#include "model/ScoreSet.h"
#include "model/Settings.h"
#include "model/TermEntry.h"
#include "model/TimedPlusLivesMode.h"
#include "platform/Context.h"
#include "support/RecordingGridDisplay.h"
#include "support/TestSupport.h"

#include <QtTest>

namespace {

// A controller on a hand-driven clock with a recording board, and the mode
// under test attached to both.
struct ModeBench {
    // Declared first, so the temporary profile exists before the constructor body builds the
    // controller and outlives the members below.
    TemporaryProfile profile;
    Clock appClock;
    RecordingGridDisplay display;
    QStringList sounds;
    QStringList modeEvents;
    std::unique_ptr<GameController> controller;

    ModeBench()
    {
        // Both managers keep static state, so they are reset before the controller is built;
        // otherwise one test's settings could reach the next.
        ProfileDataManager::resetForTests();
        TermsetDataManager::resetForTests();
        controller = std::make_unique<GameController>(appClock);
        controller->setSoundPlayer([this](const QString &key) { sounds << key; });
        controller->setGridDisplay(&display);
    }
    ~ModeBench()
    {
        // The controller goes first, while the clock and display it was given still exist and
        // before the managers are reset under it.
        controller.reset();
        TermsetDataManager::resetForTests();
        ProfileDataManager::resetForTests();
    }

    // Links mode and controller in both directions, then logs the mode's tick, life and game over
    // events by type, in the order they arrive. The log belongs to the bench, so modes attached
    // one after the other share it.
    void attach(AbstractGameMode &mode)
    {
        mode.setController(controller.get());
        controller->setMode(&mode);
        for (const QString &type : {TimedPlusLivesMode::GAME_TIMER_TICK, TimedPlusLivesMode::LIFE_LOST,
                                    AbstractGameMode::GAME_OVER})
            mode.addEventListener(type, [this](Event &e) { modeEvents << e.type(); });
    }

    // Moves both clocks in turn by 10 ms steps, so a callback on one clock that starts a delay on
    // the other is served within the same call. A value that is not a multiple of 10 is rounded
    // up: 15 moves each clock by 20.
    void advance(qint64 ms)
    {
        for (qint64 done = 0; done < ms; done += 10) {
            appClock.advance(10);
            display.clock.advance(10);
        }
    }
};

} // namespace

class TestGameModes : public QObject
{
    Q_OBJECT

private slots:
    void namesAndStatics();
    void levelIsObservable();
    void bonusIsWholeSecondsLeft_data();
    void bonusIsWholeSecondsLeft();
    void countdownTicksAndEndsTheRun();
    void stoppedTimerFreezesTheClock();
    void livesRunOutAfterDelaysOnTheBoardClock();
    void gameOverFlagAndLivesAfterReset();
    void pendingGameOverIsCancelledWhenRunIsLeft();
    void controllerForwardsTimeOnlyWhileRoundRuns();
    void lastTermStopsTheTimedClock();
    void termCountPerLevel_data();
    void termCountPerLevel();
    void runProgression();
    void timedRunProgression();
    void unknownModeGoesHome();
};

void TestGameModes::namesAndStatics()
{
    MixedMode train;
    TimedPlusLivesMode timed;
    QCOMPARE(train.gameModeName(), QStringLiteral("Mixed"));
    QCOMPARE(timed.gameModeName(), QStringLiteral("Timed_plus_Lives"));
    QCOMPARE(train.bonus(), 0);
    // A default mode has its 60 seconds but no lives; the stored number of lives arrives with
    // reset().
    QCOMPARE(timed.gameTime(), 60);
    QCOMPARE(timed.lives(), 0);
    // Both classes must share one event type, so that a listener for either name hears the other.
    QCOMPARE(LivesMode::LIFE_LOST, TimedPlusLivesMode::LIFE_LOST);
    QVERIFY(!train.gameOver());
}

void TestGameModes::levelIsObservable()
{
    MixedMode mode;
    QSignalSpy spy(&mode, &AbstractGameMode::propertyChanged);
    mode.setLevel(1);
    mode.setLevel(1);
    mode.setLevel(2);
    // Three calls give two signals, since setting level 1 again changes nothing. The arguments are
    // the property name, the old value and the new one.
    QCOMPARE(spy.size(), 2);
    QCOMPARE(spy.at(1), (QVariantList{QStringLiteral("level"), 1, 2}));
}

void TestGameModes::bonusIsWholeSecondsLeft_data()
{
    QTest::addColumn<double>("left");
    QTest::addColumn<int>("bonus");
    QTest::newRow("12.7 s") << 12.7 << 12;
    QTest::newRow("0.4 s") << 0.4 << 0;
    // Tells truncation from rounding down: -0.02 must give 0, where rounding down would give -1.
    QTest::newRow("ran out") << -0.02 << 0;
}

void TestGameModes::bonusIsWholeSecondsLeft()
{
    QFETCH(double, left);
    QFETCH(int, bonus);
    TimedPlusLivesMode mode;
    mode.timeRemaining = left;
    QCOMPARE(mode.bonus(), bonus);
}

void TestGameModes::countdownTicksAndEndsTheRun()
{
    ModeBench bench;
    TimedPlusLivesMode mode(60, 3);
    bench.attach(mode);
    mode.timeRemaining = 1.5;
    mode.Update(0);
    QVERIFY(bench.modeEvents.isEmpty());
    // Takes 2 s from the 1.5 s left, so one call sends both the tick and the game over, in that
    // order. The remaining time is not clamped and ends at -0.5.
    mode.Update(2000);
    QCOMPARE(bench.modeEvents, (QStringList{"gameTimerTick_timed_plus_lives_mode", "gameOver"}));
    QCOMPARE(mode.timeRemaining, -0.5);
    QVERIFY(mode.gameOver());
    bench.advance(10);
    QCOMPARE(bench.sounds, QStringList{"sounds/stageNotPassed"});
    // Once the run is over, further updates must not send a second tick or game over.
    mode.Update(16);
    QCOMPARE(bench.modeEvents.size(), 2);
}

void TestGameModes::stoppedTimerFreezesTheClock()
{
    // Works without a bench: the mode has no controller here, and a stopped timer must ignore even
    // a 10 s update. The 5.9 s left still give a bonus of 5.
    TimedPlusLivesMode mode(60, 3);
    QStringList events;
    mode.addEventListener(TimedPlusLivesMode::GAME_TIMER_TICK, [&](Event &e) { events << e.type(); });
    mode.timeRemaining = 5.9;
    mode.setTimerStopped(true);
    mode.Update(10000);
    QVERIFY(events.isEmpty());
    QCOMPARE(mode.bonus(), 5);
}

void TestGameModes::livesRunOutAfterDelaysOnTheBoardClock()
{
    ModeBench bench;
    TimedPlusLivesMode mode;
    bench.attach(mode);
    mode.reset(); // the stored lives: 3
    QCOMPARE(mode.lives(), 3);
    // Each life left is worth 5 points: 3 lives give 15, and 0 lives give 0.
    QCOMPARE(mode.livesBonus(), 15);
    for (int i = 0; i < 3; ++i)
        mode.handleUserMistake();
    QCOMPARE(mode.lives(), 0);
    // Zero lives is still a running game. It takes one more mistake, which brings the count to -1,
    // to end it.
    QVERIFY(!mode.gameOver());
    QCOMPARE(mode.livesBonus(), 0);

    mode.handleUserMistake();
    QCOMPARE(mode.lives(), -1);
    // The flag is up at once, although the sound and the game over event are still waiting on
    // their delays.
    QVERIFY(mode.gameOver());
    QCOMPARE(bench.modeEvents.count(QStringLiteral("lifeLost")), 4);
    // The delays wait on the board's 2D clock only.
    bench.appClock.advance(2000);
    QVERIFY(bench.sounds.isEmpty());
    // The sound is due at 450 ms of board time: 440 are still silent, and 10 more release it. The
    // small step on the application clock then lets it reach the player callback.
    bench.display.clock.advance(440);
    QVERIFY(bench.sounds.isEmpty());
    bench.display.clock.advance(10);
    bench.appClock.advance(1);
    QCOMPARE(bench.sounds, QStringList{"sounds/stageNotPassed"});
    QVERIFY(!bench.modeEvents.contains(QStringLiteral("gameOver")));
    // The event follows 400 ms after the sound, so 850 ms of board time after the last mistake.
    bench.display.clock.advance(400);
    QCOMPARE(bench.modeEvents.count(QStringLiteral("gameOver")), 1);

    // A further mistake only costs a life.
    mode.handleUserMistake();
    bench.advance(2000);
    QCOMPARE(mode.lives(), -2);
    QCOMPARE(bench.modeEvents.count(QStringLiteral("gameOver")), 1);
}

void TestGameModes::gameOverFlagAndLivesAfterReset()
{
    ModeBench bench;
    // The second argument is the number of lives. With 0, a single mistake ends the game, which
    // keeps the setup short.
    TimedPlusLivesMode mode(60, 0);
    bench.attach(mode);
    mode.handleUserMistake();
    // Clearing the flag does not revive a mode whose lives are at -1; gameOver() stays true until
    // reset() restores the lives.
    mode.setGameOver(false);
    QVERIFY(mode.gameOver());
    mode.timeRemaining = 3;
    // The new length takes effect with reset(), which refills the clock from 3 to 45 seconds and
    // brings back the 3 stored lives.
    mode.setGameTime(45);
    mode.reset();
    QVERIFY(!mode.gameOver());
    QCOMPARE(mode.timeRemaining, 45.0);
    QCOMPARE(mode.lives(), 3);
    QVERIFY(!mode.timerStopped());
}

void TestGameModes::pendingGameOverIsCancelledWhenRunIsLeft()
{
    ModeBench bench;
    TimedPlusLivesMode mode(60, 0);
    bench.attach(mode);
    mode.handleUserMistake();
    // Leaving the round must drop the pending sound and event. The 2000 ms that follow are well
    // beyond the 850 ms the whole sequence needs.
    bench.controller->leaveRound();
    bench.advance(2000);
    QVERIFY(!bench.modeEvents.contains(QStringLiteral("gameOver")));
    QVERIFY(bench.sounds.isEmpty());

    TimedPlusLivesMode replaced(60, 0);
    bench.attach(replaced);
    replaced.handleUserMistake();
    MixedMode next;
    // Replacing the mode must cancel the old one's pending event too. The shared log then shows
    // that neither of the two modes sent a game over.
    bench.controller->setMode(&next);
    bench.advance(2000);
    QCOMPARE(bench.modeEvents.count(QStringLiteral("gameOver")), 0);
}

void TestGameModes::controllerForwardsTimeOnlyWhileRoundRuns()
{
    ModeBench bench;
    TimedPlusLivesMode mode(60, 3);
    bench.attach(mode);
    // No round is running yet, so this second must not reach the mode. After resumeGame() the same
    // call takes the clock from 60 to 59.
    bench.controller->Update(1000);
    QCOMPARE(mode.timeRemaining, 60.0);
    bench.controller->resumeGame();
    bench.controller->Update(1000);
    QCOMPARE(mode.timeRemaining, 59.0);
    bench.controller->pauseGame();
    // Pausing holds back time and also locks the board against input.
    QVERIFY(bench.display.ignoreInput());
    bench.controller->Update(1000);
    QCOMPARE(mode.timeRemaining, 59.0);
}

void TestGameModes::lastTermStopsTheTimedClock()
{
    ModeBench bench;
    Settings &settings = GameController::currentProfileSettings();
    settings.setHintsMode(QStringLiteral("just_text"));
    TimedPlusLivesMode mode(60, 0);
    bench.attach(mode);
    // Raises the lives from the constructor's 0 to the stored 3, so the mistake below costs a life
    // without ending the game.
    mode.reset();

    auto set = std::make_shared<QuizletTermSet>(std::make_shared<QuizletSetData>());
    set->setScores(std::make_shared<ScoreSet>());
    auto entry = set->addWord(QStringLiteral("give in"), QStringLiteral("yield"));
    DevedaHexGridStack board;
    const QList<QPoint> path{{1, 3}, {3, 3}};
    // The term covers two cells, which are clicked in path order below. The single cell at 8,2
    // belongs to no term and serves as the wrong choice.
    board.pushWord(*entry, path, true);
    board.placedPaths().append(PlacedWord(entry, path));
    board.pushLetter(QStringLiteral("off"), 8, 2);
    board.setTotalScore(6);
    bench.controller->setBgd(&board);
    bench.controller->startGame();

    bench.display.click(8, 2); // a mistake: a life, and the clock stops during the flash
    QCOMPARE(mode.lives(), 2);
    bench.controller->Update(500);
    QCOMPARE(mode.timeRemaining, 60.0);
    // Lets the flash finish so that the timer runs again; the next half second then counts and
    // leaves 59.5.
    bench.advance(RecordingGridDisplay::FLASH_MS);
    bench.controller->Update(500);
    QCOMPARE(mode.timeRemaining, 59.5);

    bench.display.click(1, 3);
    bench.display.click(3, 3);
    // The timer stops as soon as the last cell is clicked, before the round is reported over, so
    // the closing delays cannot eat into the time bonus.
    QVERIFY(mode.timerStopped());
    // The test itself moves on from a completed word. As the board holds a single term, nextWord()
    // finds none left and the round ends.
    bench.controller->addEventListener(GameController::WORD_COMPLETE, [&](Event &) { bench.controller->nextWord(); });
    bool roundOver = false;
    bench.controller->addEventListener(GameController::ROUND_OVER, [&](Event &) { roundOver = true; });
    bench.advance(2000);
    QVERIFY(roundOver);
    QVERIFY(!bench.controller->running());
    QCOMPARE(mode.bonus(), 59);
    // The timed mode's round end never plays the not-passed sound.
    bench.advance(1500);
    QVERIFY(!bench.sounds.contains(QStringLiteral("sounds/stageNotPassed")));
}

// The count is the level plus 4, capped at 12: level 4 gives 8, level 8 just reaches 12, and level
// 20 stays there.
void TestGameModes::termCountPerLevel_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("terms");
    QTest::newRow("1") << 1 << 5;
    QTest::newRow("4") << 4 << 8;
    QTest::newRow("7") << 7 << 11;
    QTest::newRow("8") << 8 << 12;
    QTest::newRow("20") << 20 << 12;
}

void TestGameModes::termCountPerLevel()
{
    QFETCH(int, level);
    QFETCH(int, terms);
    QCOMPARE(GameplayManager::termCountForLevel(level), terms);
}

namespace {

// A manager on a real bus with the controller injected, recording the board
// requests it sends.
struct RunBench : ModeBench {
    // Members of the derived bench are destroyed before the base destructor runs, so the context
    // is gone before the controller it refers to.
    Context context;
    QList<int> requestedTerms;
    int homeRequests = 0;

    RunBench()
    {
        // The bench's own controller is mapped as a value, so the manager works on the object the
        // tests inspect. The singleton mapping keeps one manager across several starts.
        context.injector().mapValue<GameController>(*controller);
        context.injector().mapSingleton<GameplayManager>();
        context.commandMap().mapEvent<PlayAgainCommand>(GameEvent::START_GAME);
        context.eventDispatcher().addEventListener(GridGeneratorEvent::GENERATE_GRID, [this](Event &e) {
            // The cast is unchecked and relies on this event type being sent as a
            // GridGeneratorEvent.
            requestedTerms << static_cast<GridGeneratorEvent &>(e).termcount;
        });
        context.eventDispatcher().addEventListener(ChangeViewEvent::POP_VIEW, [this](Event &) { ++homeRequests; });
    }

    // Sends the start event as the screens would: false begins a new run, true goes on from the
    // round just played. The command has done its work when this returns, so callers can check
    // results at once.
    void play(bool proceed)
    {
        GameEvent start(GameEvent::START_GAME, {}, proceed);
        context.eventDispatcher().dispatchEvent(start);
    }
    // Valid after a play() call has given the controller a mode; before that the pointer may be
    // null.
    AbstractGameMode &mode() { return *controller->mode(); }
};

} // namespace

void TestGameModes::runProgression()
{
    RunBench run;
    DevedaHexGridStack board;
    // The target of 20 cannot be met with a round score of 0, so this board stands for a failed
    // round.
    board.setTotalScore(20);
    run.controller->setBgd(&board);

    run.play(false);
    QCOMPARE(run.requestedTerms, QList<int>{5});
    QCOMPARE(run.mode().gameModeName(), QStringLiteral("Mixed"));
    QCOMPARE(run.mode().level(), 1);
    QCOMPARE(run.mode().controller(), run.controller.get());

    // A passed round steps the level and keeps the run total. The round score
    // is 0, so a board whose target is 0 was passed.
    run.controller->setTotalScore(40);
    run.mode().setLevel(3);
    QVERIFY(!run.controller->isRoundPassed());
    DevedaHexGridStack easy;
    run.controller->setBgd(&easy);
    run.play(true);
    QCOMPARE(run.mode().level(), 4);
    // Level 3 rises to 4, and 4 plus 4 gives the 8 terms asked for.
    QCOMPARE(run.requestedTerms.last(), 8);
    QCOMPARE(run.controller->totalScore(), 40);

    // A missed target starts over at level 1 with a run total of 0.
    run.controller->setBgd(&board);
    run.mode().setLevel(5);
    run.play(true);
    QCOMPARE(run.mode().level(), 1);
    QCOMPARE(run.requestedTerms.last(), 5);
    QCOMPARE(run.controller->totalScore(), 0);

    // Play from the home screen replaces the mode even when its id is the same.
    AbstractGameMode *before = &run.mode();
    run.mode().setLevel(6);
    run.play(false);
    QVERIFY(&run.mode() != before);
    QCOMPARE(run.mode().level(), 1);
}

void TestGameModes::timedRunProgression()
{
    RunBench run;
    GameController::currentProfileSettings().setGameplayMode(QStringLiteral("Timed_plus_Lives"));
    run.play(false);
    // The cast proves that the stored mode name picked the timed class. Lives are still 0, as the
    // new run has not been reset yet.
    auto *timed = qobject_cast<TimedPlusLivesMode *>(run.controller->mode());
    QVERIFY(timed);
    QCOMPARE(timed->lives(), 0);
    QCOMPARE(timed->gameTime(), 60);

    timed->reset();
    timed->timeRemaining = 3;
    run.play(true); // all terms found: the level rises, time and lives are full again
    QCOMPARE(timed->level(), 2);
    QCOMPARE(timed->timeRemaining, 60.0);
    QCOMPARE(timed->lives(), 3);

    run.controller->setTotalScore(30);
    // Marks the run as lost, so going on restarts the same mode at level 1 with the flag cleared
    // and the run total back at 0.
    timed->setGameOver(true);
    run.play(true);
    QCOMPARE(timed->level(), 1);
    QVERIFY(!timed->gameOver());
    QCOMPARE(run.controller->totalScore(), 0);

    // Switching the stored mode gives a new Train run at level 1.
    GameController::currentProfileSettings().setGameplayMode(QStringLiteral("Mixed"));
    timed->setLevel(4);
    run.play(true);
    // The mode is read from the controller again, because the switch replaced the object that the
    // earlier pointer referred to.
    QCOMPARE(run.controller->mode()->gameModeName(), QStringLiteral("Mixed"));
    QCOMPARE(run.controller->mode()->level(), 1);
}

void TestGameModes::unknownModeGoesHome()
{
    RunBench run;
    run.play(false);
    AbstractGameMode *mode = run.controller->mode();
    mode->setLevel(3);
    GameController::currentProfileSettings().setGameplayMode(QStringLiteral("Lives"));
    run.play(true);
    // The one request is from the first play(). The unknown name asks for the home view instead of
    // a grid and leaves the current mode and its level alone.
    QCOMPARE(run.requestedTerms.size(), 1);
    QCOMPARE(run.homeRequests, 1);
    QCOMPARE(run.controller->mode(), mode);
    QCOMPARE(mode->level(), 3);

    // This manager is built outside the context and has been given a controller by hand. The
    // stored name is still the unknown one, and playAgain() must throw.
    GameplayManager manager;
    manager.setController(run.controller.get());
    QVERIFY_THROWS_EXCEPTION(std::logic_error, manager.playAgain({}, false));
}

QTEST_MAIN(TestGameModes)
#include "tst_gamemodes.moc"
