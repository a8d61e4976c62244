/*
 * Plays whole rounds of the word game through the real controller and board model, checking hint
 * masks, points, sounds, event order and board contents after scripted taps. A test lays terms and
 * extra tiles in a Round, starts it, taps cells on the recording display and moves simulated time
 * by hand. Taps reach the controller through the display, and what the controller does comes back
 * as logged events, sounds, speech and display operations. Terms, tiles and settings have to be in
 * place before the round starts. The profile and term set stores are process-wide, so each Round
 * resets them when it is built and again when it goes.
 */
#include "controller/GameController.h"
#include "controller/ProfileDataManager.h"
#include "controller/TermsetDataManager.h"
#include "events/BoogleGridEvent.h"
#include "model/DevedaHexGridStack.h"
#include "model/MixedMode.h"
#include "model/QuizletSetData.h"
#include "model/QuizletTermSet.h"
#include "model/ScoreSet.h"
#include "model/Settings.h"
#include "model/TermEntry.h"
#include "services/BonusPointIncrementor.h"
#include "services/SoundManager.h"
#include "support/RecordingGridDisplay.h"
#include "support/TestSupport.h"

#include <QScopeGuard>
#include <QtTest>

namespace {

// The multiplication sign is given by code point. The same string is compared with what the board
// returns for a cell, so it must match the board's tile text exactly.
const QString BONUS = QString(QChar(0x00D7)) + QLatin1Char('2');

// One round on a hand-made board, driven through the real controller, the
// real board model and a recording board component. The play phase's answer
// to "wordComplete" (the next term) is played by the fixture.
struct Round {
    // Declared first so that it is destroyed last: the controller and the stores reset in the
    // destructor are gone before the temporary profile is.
    TemporaryProfile profile;
    // The controller is built on a reference to this clock, so the clock has to stay declared
    // above it.
    Clock appClock;
    RecordingGridDisplay display;
    QList<RecordingSpeech::Utterance> spoken;
    QStringList sounds;
    QStringList events;
    QList<int> luckyPoints;
    QList<QPointF> labelPositions;
    std::shared_ptr<QuizletTermSet> set;
    // The board's random source reads this at the moment of each draw, so setting it just before a
    // call steers that call.
    double boardDraw = 0;
    std::unique_ptr<DevedaHexGridStack> board;
    std::unique_ptr<GameController> controller;
    MixedMode mode;
    // Sum of the laid terms' full scores. It becomes the board's total at start, so a term added
    // after start would not count.
    int targetPoints = 0;

    // The lambdas below capture this, so a Round has to stay where it was built. The unique_ptr
    // members and the declared destructor already rule out copying and moving.
    explicit Round(bool singleLetters = false, bool extraHints = false)
    {
        // The stores are cleared before the settings are fetched; the other way round, the
        // reference could belong to a profile that the reset discards.
        ProfileDataManager::resetForTests();
        TermsetDataManager::resetForTests();
        Settings &settings = GameController::currentProfileSettings();
        settings.setUseSingleLetterModeForLandscape(singleLetters);
        settings.setGiveHintAtLowerRatings(extraHints);
        // Text-only hints keep speech out of the record unless a test chooses a cue mode or turns
        // on automatic playing.
        settings.setHintsMode(QStringLiteral("just_text"));

        auto header = std::make_shared<QuizletSetData>();
        // The all-green test selects the set by this id, so the two have to stay equal.
        header->setId(77);
        // The languages show up in the speech tests: terms are spoken with the tag en-US,
        // definitions with de.
        header->setLang_terms(QStringLiteral("en"));
        header->setLang_definitions(QStringLiteral("de"));
        set = std::make_shared<QuizletTermSet>(header);
        set->setScores(std::make_shared<ScoreSet>());
        board = std::make_unique<DevedaHexGridStack>(5, 5, [this] { return boardDraw; });

        controller = std::make_unique<GameController>(appClock);
        controller->setSpeech(std::make_unique<RecordingSpeech>(&spoken));
        // A constant draw makes the controller's random choices repeatable. The single letter
        // tests rely on it, since a draw of 0 makes hint level 2 reveal the vowels.
        controller->setRandom([] { return 0.0; });
        controller->setSoundPlayer([this](const QString &key) { sounds << key; });
        // Only these types and the bonus label event below enter the log; asking countOf for
        // another type gives 0.
        for (const QString &type : {GameController::WORD_CHANGED, GameController::HINT_LEVEL_CHANGED,
                                    GameController::START_STAR_REMOVE_ANIMATION, GameController::WORD_COMPLETE,
                                    GameController::ALL_WORDS_COMPLETED_DURING_GAME, GameController::ROUND_OVER})
            controller->addEventListener(type, [this](Event &e) { events << e.type(); });
        controller->addEventListener(BoogleGridEvent::SHOW_LUCKY_POINTS_FOR_BONUS_TILES, [this](Event &e) {
            events << e.type();
            auto &labels = static_cast<BoogleGridEvent &>(e);
            // The cast is unchecked and relies on the controller sending this type as a
            // BoogleGridEvent.
            luckyPoints << labels.luckyPoints();
            labelPositions << labels.bonusTileCoordinates();
        });
        // Added after the logging listener for the same type. The expected log has wordComplete
        // ahead of the newWord that this call causes, so keep the two registrations in this order.
        controller->addEventListener(GameController::WORD_COMPLETE, [this](Event &) { controller->nextWord(); });
        mode.setLevel(1);
        mode.setController(controller.get());
        controller->setMode(&mode);
    }

    // The stores go with the temporary profile, not at the program's exit.
    ~Round()
    {
        // The controller goes first, while the stores, the board and the display it was given
        // still exist.
        controller.reset();
        TermsetDataManager::resetForTests();
        ProfileDataManager::resetForTests();
    }

    // Lays a term along its path; terms are played in the order they are added.
    TermEntry *addTerm(const QString &term, const QList<QPoint> &path, int rating = 0)
    {
        auto entry = set->addWord(term, QStringLiteral("meaning of ") + term);
        // Ratings run from 0 to 3: 0 is red, 1 orange, 2 yellow and 3 green. They decide which
        // extra hints a term starts with.
        entry->setScore(rating);
        board->pushWord(*entry, path, controller->useSentences());
        // The controller takes its terms from this list, so the order of addTerm calls is the
        // order of play.
        board->placedPaths().append(PlacedWord(entry, path));
        targetPoints += entry->getSentenceTotalScore();
        // A non-owning pointer for reading the rating later; it must not be kept beyond the round.
        return entry.get();
    }

    // A "×2" tile on the given empty cell, recorded as the generator does.
    void addBonusTile(const QPoint &cell)
    {
        // Lists the empty cells in index order, leaving out indexes that are not on the board. It
        // has to match the board's own list, so the terms are laid before the bonus tiles.
        QList<QPoint> empty;
        for (int index = 0; index < 45; ++index) {
            const QPoint c = DevedaHexGridStack::getCellByIndex(index);
            if (board->coordStatus(c.x(), c.y()) && board->getLetter(c.x(), c.y()).isNull())
                empty << c;
        }
        // Aims at the middle of the wanted cell's share of the range from 0 to 1, clear of
        // rounding at the edges. With 40 empty cells and the wanted one at position 2, the draw is
        // 2.5 / 40 = 0.0625, and 0.0625 * 40 = 2.5 falls to 2.
        boardDraw = (empty.indexOf(cell) + 0.5) / empty.size();
        // Confirms that the steering worked. A mismatch marks the test failed but returns only
        // from this helper, so the test goes on.
        QCOMPARE(board->addBonusTile(BONUS), std::optional<QPoint>(cell));
    }

    // Needs both calls: the first puts the text on the cell, the second registers the cell among
    // the tiles to be removed after the last term. A test that wants a plain extra tile uses
    // pushLetter alone.
    void addDistractingTile(const QString &text, const QPoint &cell)
    {
        board->pushLetter(text, cell.x(), cell.y());
        board->addDistractingTile(cell);
    }

    void start()
    {
        // The total is set before the controller receives the board, and the display is attached
        // before the game starts, so the first term already has somewhere to be drawn.
        board->setTotalScore(targetPoints);
        controller->setBgd(board.get());
        controller->setGridDisplay(&display);
        controller->startGame();
    }

    // Both clocks move together, in frame-sized steps.
    void advance(qint64 ms)
    {
        // Small steps let callbacks that schedule further work fire in turn, as they would in
        // play; one big jump could merge them. Time is rounded up to whole steps, so 15 ms moves
        // both clocks by 20.
        for (qint64 done = 0; done < ms; done += 10) {
            appClock.advance(10);
            display.clock.advance(10);
        }
    }

    // Taps a term's tiles, then waits for its fade to end.
    void play(const QList<QPoint> &cells)
    {
        for (const QPoint &c : cells)
            display.click(c);
        // Long enough for the pause after the last tap and the fade that follows: the tests see
        // the fade requested within the first 1000 ms and the next term in place after 2000 ms.
        advance(2000);
    }

    int countOf(const QString &type) const { return int(events.count(type)); }
};

// One masked character. A word shown as stars gives away its length, while "?" hides that too.
const QString STARS = QString(QChar(0x25CF));
QString stars(int n) { return STARS.repeated(n); }
// Phrase masks put six spaces between words until a hint is given, then a single space.
const QString SIX = QStringLiteral("      ");

} // namespace

// Every test builds its own Round instead of sharing one through init(), so the constructor flags
// can differ per test and nothing but process-wide state passes from one to the next.
class TestRoundPlay : public QObject
{
    Q_OBJECT

private slots:
    void phraseMaskStepsThroughTapsAndMistakes();
    void phraseTermWithoutHintEarnsBonusCountedIntoRunScore_data();
    void phraseTermWithoutHintEarnsBonusCountedIntoRunScore();
    void mistakeKeepsBonusLabelsButCancelsBonus();
    void phraseRoundToItsEnd();
    void singleLetterRoundWithHintsAndUnusedBonusTiles();
    void singleLetterExtraHintsShowLetterInAdvance();
    void phraseExtraHintsRatingRed();
    void nonRomanTermShowsFirstHiddenCharacter();
    void cueModesSpeakAndHideTheDefinition_data();
    void cueModesSpeakAndHideTheDefinition();
    void aCueThatCannotBeHeardShowsTheDefinition_data();
    void aCueThatCannotBeHeardShowsTheDefinition();
    void ratingsFollowHintLevel_data();
    void ratingsFollowHintLevel();
    void tapRulesIgnoreSelectedBonusAndCompletedTaps();
    void nonAdjacentRightSymbolIsRevealedThenAMistake();
    void takingBackTiles();
    void deselectDuringFoundTermIsIgnored();
    void flashEndDoesNotResumePausedRound();
    void newBoardCancelsWhatOldRoundScheduled();
    void strandedBonusTilesFadeAndLeave();
    void fadingBonusTileIsNotCollected();
    void coversOfDuplicatesLeaveWithTheirTerm();
    void mistakesAfterLastTermAreIgnored();
    void startWithoutModeRaises();
    void allGreenNoticeComesOnce();
};

// Follows one phrase term through hint levels 0, 1 and 3. A word is worth 3 points without a hint
// and 2 after the first mistake, so the score runs 3, then 3 + 2 = 5, then 5 + 2 = 7. Found words
// appear in lower case until the whole term is complete, when its original spelling returns.
void TestRoundPlay::phraseMaskStepsThroughTapsAndMistakes()
{
    Round r;
    r.addTerm(QStringLiteral("Look up to"), {{0, 2}, {2, 2}, {4, 2}});
    r.start();
    const GameController &c = *r.controller;
    QCOMPARE(c.wordhint(), QStringLiteral("?") + SIX + "?" + SIX + "?");
    QCOMPARE(c.hint(), QStringLiteral("meaning of Look up to"));

    r.display.click(0, 2);
    QCOMPARE(c.wordhint(), QStringLiteral("look") + SIX + "?" + SIX + "?");
    QCOMPARE(c.totalScore(), 3);

    r.display.click(4, 2); // "to" where "up" is needed
    QCOMPARE(c.hintsGiven(), 1);
    QCOMPARE(c.wordhint(), QStringLiteral("look ") + stars(2) + " ?");
    // The wrong tile's flash blocks input and stops the game; both come back when the flash ends,
    // so a tap before that would be lost.
    QVERIFY(r.display.ignoreInput());
    QVERIFY(!c.running());
    r.advance(RecordingGridDisplay::FLASH_MS);
    QVERIFY(!r.display.ignoreInput());
    QVERIFY(c.running());

    r.display.click(2, 2);
    QCOMPARE(c.wordhint(), QStringLiteral("look up ?"));
    QCOMPARE(c.totalScore(), 5);

    r.display.click(4, 2);
    QCOMPARE(c.wordhint(), QStringLiteral("Look up to"));
    QCOMPARE(c.totalScore(), 7);
    QVERIFY(c.wordWasJustFound());

    // A second mistake on a fresh term shows all its words, cleaned; taps
    // keep that text until the term is found.
    Round again;
    again.addTerm(QStringLiteral("Look (up) to!"), {{0, 2}, {2, 2}, {4, 2}});
    again.start();
    // Calling decreaseScore directly makes a mistake without a tapped tile, so there is no flash
    // to wait for.
    again.controller->decreaseScore();
    QCOMPARE(again.controller->wordhint(), stars(4) + " ? ?");
    again.controller->decreaseScore();
    // In phrase mode the second mistake goes from level 1 straight to level 3.
    QCOMPARE(again.controller->hintsGiven(), 3);
    QCOMPARE(again.controller->wordhint(), QStringLiteral("look up to"));
    again.display.click(0, 2);
    QCOMPARE(again.controller->wordhint(), QStringLiteral("look up to"));
    again.display.click(2, 2);
    QCOMPARE(again.controller->wordhint(), QStringLiteral("look up to"));
    // Words already shown in full by the hint earn nothing when tapped.
    QCOMPARE(again.controller->totalScore(), 0);
    again.display.click(4, 2);
    QCOMPARE(again.controller->wordhint(), QStringLiteral("Look (up) to!"));
}

void TestRoundPlay::phraseTermWithoutHintEarnsBonusCountedIntoRunScore_data()
{
    QTest::addColumn<QList<QPoint>>("bonusCells");
    QTest::addColumn<QList<int>>("labels");
    QTest::addColumn<int>("bonus");
    // One tile adds half the term's score rounded up: 9 points give 5. Two tiles add the full 9,
    // not 5 + 5, although each label still reads 5.
    QTest::newRow("one x2 tile") << QList<QPoint>{{5, 1}} << QList<int>{5} << 5;
    QTest::newRow("two x2 tiles") << QList<QPoint>{{5, 1}, {5, 3}} << QList<int>{5, 5} << 9;
}

void TestRoundPlay::phraseTermWithoutHintEarnsBonusCountedIntoRunScore()
{
    QFETCH(QList<QPoint>, bonusCells);
    QFETCH(QList<int>, labels);
    QFETCH(int, bonus);
    Round r;
    r.addTerm(QStringLiteral("Look up to"), {{0, 2}, {2, 2}, {4, 2}});
    // A second term keeps the round going, so the count can be watched after the first term has
    // left.
    r.addTerm(QStringLiteral("give in"), {{2, 4}, {4, 4}});
    for (const QPoint &cell : bonusCells)
        r.addBonusTile(cell);
    r.start();

    r.display.click(0, 2);
    r.display.click(2, 2);
    r.display.click(4, 2);
    QCOMPARE(r.controller->totalScore(), 9);
    QCOMPARE(r.luckyPoints, labels);
    QCOMPARE(r.labelPositions.size(), bonusCells.size());
    QCOMPARE(r.labelPositions.first(), r.display.getCoinstackPositionAt(bonusCells.first()));
    // One tile gives a multiplier of 2, two tiles give 4.
    QCOMPARE(r.controller->currentBonusMultiplierValue(), 2.0 * bonusCells.size());
    QCOMPARE(r.sounds, (QStringList{"sounds/clink", "sounds/clink", "sounds/clink", "sounds/bonusTileWon",
                                    "sounds/FoundWord1"}));

    r.advance(1000);
    // The collected bonus tiles are added behind the term's own cells, so they fade and leave the
    // board together with it.
    QCOMPARE(r.display.fadedPaths.last(), (QList<QPoint>{{0, 2}, {2, 2}, {4, 2}} + bonusCells));
    r.advance(1000); // fade ends, the next term starts and the count begins
    // The round score takes the bonus at once, while the displayed total catches up by one point
    // every 150 ms. With a bonus of 5 it goes from 9 to 14 in 750 ms.
    QCOMPARE(r.controller->roundScore(), 9 + bonus);
    QCOMPARE(r.controller->totalScore(), 9);
    r.advance(150);
    QCOMPARE(r.controller->totalScore(), 10);
    r.advance(150 * (bonus - 1));
    QCOMPARE(r.controller->totalScore(), 9 + bonus);
    for (const QPoint &cell : bonusCells)
        QVERIFY(r.board->getLetter(cell.x(), cell.y()).isNull());
}

void TestRoundPlay::mistakeKeepsBonusLabelsButCancelsBonus()
{
    Round r;
    r.addTerm(QStringLiteral("Look up to"), {{0, 2}, {2, 2}, {4, 2}});
    r.addBonusTile({5, 1});
    r.start();
    r.display.click(0, 2);
    r.controller->decreaseScore();
    r.display.click(2, 2);
    r.display.click(4, 2);
    // 3 points for the first word and 2 for each word after the mistake. The label shows 4, half
    // of 7 rounded up, but nothing is added to either score.
    QCOMPARE(r.controller->totalScore(), 7);
    QCOMPARE(r.luckyPoints, QList<int>{4});
    r.advance(2000);
    QCOMPARE(r.controller->roundScore(), 7);
    // A bonus of 4 would need 600 ms to count up, so this wait would reveal one that was wrongly
    // started.
    r.advance(2000);
    QCOMPARE(r.controller->totalScore(), 7);
    QVERIFY(r.board->getLetter(5, 1).isNull());
}

void TestRoundPlay::phraseRoundToItsEnd()
{
    Round r;
    r.addTerm(QStringLiteral("Look up to"), {{0, 2}, {2, 2}, {4, 2}});
    r.addTerm(QStringLiteral("give in"), {{1, 3}, {3, 3}});
    r.addBonusTile({5, 1});
    r.addDistractingTile(QStringLiteral("off"), {8, 2});
    // With this on, the found term itself is spoken in its own language; the test expects that
    // within a second of the last tap.
    GameController::currentProfileSettings().setAutoPlayInGameTTS(true);
    r.start();
    QCOMPARE(r.display.operations.mid(0, 2), (QStringList{"setData", "resetPath"}));

    r.display.click(0, 2);
    r.display.click(4, 2); // wrong symbol
    r.advance(RecordingGridDisplay::FLASH_MS);
    r.display.click(2, 2);
    r.display.click(4, 2);
    r.advance(1000);
    QCOMPARE(r.spoken.size(), 1);
    QCOMPARE(r.spoken.first().text, QStringLiteral("Look up to"));
    QCOMPARE(r.spoken.first().languageTag, QStringLiteral("en-US"));
    r.advance(1000);
    QCOMPARE(r.controller->roundScore(), 7);
    QCOMPARE(r.controller->wordhint(), QStringLiteral("?") + SIX + "?");

    // Both words are found without a hint in this term, so it adds 6 to the earlier 7. The first
    // term's mistake does not carry over.
    r.play({{1, 3}, {3, 3}});
    QCOMPARE(r.controller->roundScore(), 13);
    QCOMPARE(r.controller->totalScore(), 13);
    QCOMPARE(r.controller->foundWords().size(), 2);
    QVERIFY(!r.controller->isRoundPassed());
    QCOMPARE(r.display.operations.last(), QStringLiteral("removeDistractingTiles (8,2)"));
    // A distracting tile is on the board, so the round's end waits for its removal instead of
    // coming right after the last term.
    QCOMPARE(r.countOf(GameController::ROUND_OVER), 0);
    r.advance(700);
    QCOMPARE(r.countOf(GameController::ROUND_OVER), 1);
    // The collected x2 tile left with its term; nothing was left to fade at the end.
    QCOMPARE(r.display.fadedBonusTiles.size(), 0);
    r.advance(300); // the not-passed sound comes a second after the round's end

    // The full log fixes the order as well as the counts: hintLevelChanged comes for each accepted
    // tap, for the mistake and once more on completion, and the bonus labels follow the
    // completion. Adding or moving a dispatch in the controller changes this list.
    QCOMPARE(r.events, (QStringList{
                           "newWord",
                           "hintLevelChanged",                              // look
                           "hintLevelChanged",                              // mistake
                           "hintLevelChanged", "hintLevelChanged",          // up, to
                           "hintLevelChanged",                              // completion
                           "showLuckyPointsForBonusTiles",
                           "START_STAR_REMOVE_ANIMATION", "wordComplete", "newWord",
                           "hintLevelChanged", "hintLevelChanged",          // give, in
                           "hintLevelChanged",                              // completion
                           "START_STAR_REMOVE_ANIMATION", "wordComplete",
                           "roundOver",
                       }));
    QCOMPARE(r.sounds, (QStringList{
                           "sounds/clink",
                           "sounds/wrongTileTapped", "sounds/c2wrong",
                           "sounds/clink", "sounds/clink", "sounds/bonusTileWon", "sounds/FoundWord1",
                           "sounds/clink", "sounds/clink", "sounds/FoundWord1",
                           "sounds/stageNotPassed",
                       }));
    // Every tile of both terms and the collected x2 tile left the board.
    for (const QPoint &c : QList<QPoint>{{0, 2}, {2, 2}, {4, 2}, {1, 3}, {3, 3}, {5, 1}})
        QVERIFY(r.board->getLetter(c.x(), c.y()).isNull());
    // The operation text holds the flash colour and the cell, so it also proves that the wrong
    // tile flashed and not the one that was needed.
    QVERIFY(r.display.operations.contains(QStringLiteral("flashPath ff00ff (4,2)")));
}

// In single letter mode each letter has a tile and is worth 1 point; the space in "go up" has
// none, so four cells spell it.
void TestRoundPlay::singleLetterRoundWithHintsAndUnusedBonusTiles()
{
    Round r(true);
    r.addTerm(QStringLiteral("go up"), {{0, 2}, {2, 2}, {4, 2}, {6, 2}});
    r.addBonusTile({7, 1});
    r.addDistractingTile(QStringLiteral("z"), {8, 2});
    r.start();
    GameController &c = *r.controller;
    QCOMPARE(c.wordhint(), stars(2) + " " + stars(2));

    r.display.click(0, 2);
    QCOMPARE(c.wordhint(), QStringLiteral("g") + STARS + " " + stars(2));
    QCOMPARE(c.totalScore(), 1);

    r.display.click(8, 2); // a wrong letter: level 2 shows the vowels (the draw is 0)
    // The first mistake goes straight to level 2 here, unlike phrase mode, where it gives level 1.
    QCOMPARE(c.hintsGiven(), 2);
    QCOMPARE(c.wordhint(), QStringLiteral("go u") + STARS);
    // In this mode a mistake sends the unused x2 tile away at once. In phrase mode the tile stays
    // and still gets its label.
    QCOMPARE(r.display.fadedUnusedBonusTiles, (QList<QList<QPoint>>{{{7, 1}}}));
    r.advance(RecordingGridDisplay::FLASH_MS);
    QVERIFY(r.board->getLetter(7, 1).isNull());

    r.display.click(2, 2); // "o" was shown by the hint: no point
    // The "u" was shown by the hint as well and scores nothing, so only "g" and "p" count and the
    // term ends at 2.
    r.display.click(4, 2);
    QCOMPARE(c.totalScore(), 1);
    r.display.click(6, 2);
    QCOMPARE(c.wordhint(), QStringLiteral("go up"));
    QCOMPARE(c.totalScore(), 2);
    r.advance(2000);
    QCOMPARE(c.roundScore(), 2);
    QCOMPARE(r.countOf(GameController::ROUND_OVER), 0);
    r.advance(700);
    QCOMPARE(r.countOf(GameController::ROUND_OVER), 1);
    QCOMPARE(r.sounds.mid(0, 3), (QStringList{"sounds/clink", "sounds/wrongTileTapped", "sounds/c2wrong"}));
}

// With extra hints on, the rating decides what a term shows from the start: red shows the first
// letter, orange the vowels. A mistake then adds the other of the two.
void TestRoundPlay::singleLetterExtraHintsShowLetterInAdvance()
{
    Round r(true, true);
    r.addTerm(QStringLiteral("quick"), {{0, 2}, {2, 2}, {4, 2}, {6, 2}, {8, 2}}, 0);
    r.addTerm(QStringLiteral("Bravo"), {{2, 4}, {4, 4}, {6, 4}, {7, 3}, {5, 3}}, 1);
    r.start();
    GameController &c = *r.controller;
    QCOMPARE(c.wordhint(), QStringLiteral("q") + stars(4));
    c.decreaseScore(); // red: the vowels come next
    QCOMPARE(c.wordhint(), QStringLiteral("qui") + STARS + STARS);
    QCOMPARE(c.hintsGiven(), 2);

    // Building a second Round resets the stores that the first was set up with, so the first one
    // is not used from here on. The same holds for the other tests that build two.
    Round clean(true, true);
    clean.addTerm(QStringLiteral("quick"), {{0, 2}, {2, 2}, {4, 2}, {6, 2}, {8, 2}}, 0);
    clean.addTerm(QStringLiteral("Bravo"), {{2, 4}, {4, 4}, {6, 4}, {7, 3}, {5, 3}}, 1);
    clean.start();
    clean.play({{0, 2}, {2, 2}, {4, 2}, {6, 2}, {8, 2}});
    // Five letters are tapped, but the "q" was shown in advance, so 4 points are earned.
    QCOMPARE(clean.controller->totalScore(), 4);
    QCOMPARE(clean.controller->roundScore(), 5);
    // Orange: the vowels show from the start, the first mistake adds the first letter.
    QCOMPARE(clean.controller->wordhint(), stars(2) + "a" + STARS + "o");
    clean.controller->decreaseScore();
    QCOMPARE(clean.controller->wordhint(), QStringLiteral("B") + STARS + "a" + STARS + "o");
}

// A red phrase term opens with its first word shown and the lengths of the others. Tapping the
// shown word counts as found but scores 0, so the term earns 3 + 3 = 6 for the remaining two.
void TestRoundPlay::phraseExtraHintsRatingRed()
{
    Round r(false, true);
    r.addTerm(QStringLiteral("Look up to"), {{0, 2}, {2, 2}, {4, 2}}, 0);
    r.addTerm(QStringLiteral("give in"), {{1, 3}, {3, 3}}, 1);
    r.start();
    GameController &c = *r.controller;
    QCOMPARE(c.wordhint(), QStringLiteral("look ") + stars(2) + " " + stars(2));
    QCOMPARE(c.extraHintRevealedWordIndex(), 0);
    r.display.click(0, 2);
    QCOMPARE(c.revealedByUser_WORDS_Indexes().first(), 0);
    QCOMPARE(c.totalScore(), 0);
    r.display.click(2, 2);
    QCOMPARE(c.wordhint(), QStringLiteral("look up ") + stars(2));
    r.play({{4, 2}});
    QCOMPARE(c.totalScore(), 6);
    // Orange: the first word's length shows, the rest as "?".
    QCOMPARE(c.wordhint(), stars(4) + " ?");
    c.decreaseScore();
    // The length hint was given in advance, so a single mistake is enough to reach level 3 and
    // show the whole term.
    QCOMPARE(c.hintsGiven(), 3);
    QCOMPARE(c.wordhint(), QStringLiteral("give in"));
}

// A term in kana has no Latin vowels to show, so level 2 reveals the first character still hidden.
// After one tap that is the second, hence two visible and two starred.
void TestRoundPlay::nonRomanTermShowsFirstHiddenCharacter()
{
    Round r(true);
    const QString lake = QStringLiteral("みずうみ");
    r.addTerm(lake, {{0, 2}, {2, 2}, {4, 2}, {6, 2}});
    r.start();
    QVERIFY(GameController::wordIsNonRoman(lake));
    // One Latin letter is enough for a term not to count as non-Roman.
    QVERIFY(!GameController::wordIsNonRoman(QStringLiteral("みずx")));
    r.display.click(0, 2);
    r.controller->decreaseScore();
    QCOMPARE(r.controller->hintsGiven(), 2);
    QCOMPARE(r.controller->wordhint(), lake.left(2) + stars(2));
    r.controller->decreaseScore();
    QCOMPARE(r.controller->wordhint(), lake);
}

void TestRoundPlay::cueModesSpeakAndHideTheDefinition_data()
{
    QTest::addColumn<QString>("hintsMode");
    QTest::addColumn<QString>("cue");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<bool>("hidden");
    QTest::newRow("definition") << "definition_audio_cue" << "meaning of give in" << "de" << true;
    QTest::newRow("term") << "target_word_audio_cue" << "give in" << "en-US" << true;
    QTest::newRow("text") << "just_text" << "" << "" << false;
}

void TestRoundPlay::cueModesSpeakAndHideTheDefinition()
{
    QFETCH(QString, hintsMode);
    QFETCH(QString, cue);
    QFETCH(QString, tag);
    QFETCH(bool, hidden);
    Round r;
    r.addTerm(QStringLiteral("give in"), {{1, 3}, {3, 3}});
    GameController::currentProfileSettings().setHintsMode(hintsMode);
    // Muting the sounds must not silence the cue, which goes through the speech object. The sound
    // manager is shared by the whole process, so it is unmuted again before a check can end the
    // test early.
    SoundManager::instance().setMuted(true);
    r.start();
    SoundManager::instance().setMuted(false);
    QCOMPARE(r.spoken.size(), cue.isEmpty() ? 0 : 1);
    if (!cue.isEmpty()) {
        QCOMPARE(r.spoken.first().text, cue);
        QCOMPARE(r.spoken.first().languageTag, tag);
    }
    QCOMPARE(r.controller->hideHintDescription(), hidden);
    // After a mistake the definition is shown whatever the cue mode, so the player is no longer
    // left with the audio alone.
    r.controller->decreaseScore();
    QVERIFY(!r.controller->hideHintDescription());
}

void TestRoundPlay::aCueThatCannotBeHeardShowsTheDefinition_data()
{
    QTest::addColumn<QString>("hintsMode");
    QTest::newRow("definition") << "definition_audio_cue";
    QTest::newRow("term") << "target_word_audio_cue";
}

// Without a sound device or an engine the cue is the definition on screen,
// and the log tells why once, not at every term.
void TestRoundPlay::aCueThatCannotBeHeardShowsTheDefinition()
{
    QFETCH(QString, hintsMode);
    // A Qt message handler is a plain function pointer, so the lambda cannot capture and the list
    // has to be static. It therefore survives between data rows and is cleared at the start of
    // each.
    static QStringList logged;
    logged.clear();
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &m) {
        if (m.contains(QLatin1String("no sound device")))
            logged << m;
    });
    // Restores the handler even when a failed check returns early. The guard is made before the
    // Round, so the Round is destroyed while the test's handler is still installed.
    const auto restore = qScopeGuard([previous] { qInstallMessageHandler(previous); });
    Round r;
    // Replaces the speech object from the constructor with one that reports this reason. The
    // handler above filters on the same words.
    r.controller->setSpeech(std::make_unique<RecordingSpeech>(&r.spoken, QStringLiteral("no sound device")));
    r.addTerm(QStringLiteral("give in"), {{1, 3}, {3, 3}});
    r.addTerm(QStringLiteral("look up"), {{2, 2}, {2, 3}});
    GameController::currentProfileSettings().setHintsMode(hintsMode);
    r.start();
    QVERIFY(!r.controller->hideHintDescription());
    QVERIFY(r.spoken.isEmpty());
    r.play({{1, 3}, {3, 3}});
    QCOMPARE(r.controller->currentWord()->word()->term(), QStringLiteral("look up"));
    QVERIFY(!r.controller->hideHintDescription());
    // Two terms have come up by now and each would have needed a cue, yet the reason was logged
    // only once.
    QCOMPARE(logged.size(), 1);
}

void TestRoundPlay::ratingsFollowHintLevel_data()
{
    QTest::addColumn<bool>("singleLetters");
    QTest::addColumn<int>("rating");
    QTest::addColumn<int>("mistakes");
    QTest::addColumn<int>("expected");
    // Without a hint the rating rises by one and stops at 3. In phrase mode level 1 lowers yellow
    // from 2 to 1, level 3 lowers green from 3 to 1, and red stays at 0.
    QTest::newRow("green, no hint") << false << 3 << 0 << 3;
    QTest::newRow("yellow, no hint") << false << 2 << 0 << 3;
    QTest::newRow("yellow, level 1") << false << 2 << 1 << 1;
    QTest::newRow("red, level 3") << false << 0 << 2 << 0;
    QTest::newRow("green, level 3") << false << 3 << 2 << 1;
    // One mistake in single letter mode already means level 2, yet the rating stays as it was.
    QTest::newRow("letters, one mistake keeps") << true << 2 << 1 << 2;
}

void TestRoundPlay::ratingsFollowHintLevel()
{
    QFETCH(bool, singleLetters);
    QFETCH(int, rating);
    QFETCH(int, mistakes);
    QFETCH(int, expected);
    Round r(singleLetters);
    TermEntry *entry = singleLetters ? r.addTerm(QStringLiteral("gap"), {{0, 2}, {2, 2}, {4, 2}}, rating)
                                     : r.addTerm(QStringLiteral("Look up to"), {{0, 2}, {2, 2}, {4, 2}}, rating);
    r.start();
    for (int i = 0; i < mistakes; ++i)
        r.controller->decreaseScore();
    r.play({{0, 2}, {2, 2}, {4, 2}});
    QCOMPARE(entry->score(), expected);
    // No distracting tile was left to remove: the round is over at once.
    QCOMPARE(r.countOf(GameController::ROUND_OVER), 1);
}

void TestRoundPlay::tapRulesIgnoreSelectedBonusAndCompletedTaps()
{
    Round r;
    r.addTerm(QStringLiteral("Look up to"), {{0, 2}, {2, 2}, {4, 2}});
    r.addBonusTile({1, 1});
    r.start();
    r.display.click(1, 1); // a x2 tile
    // Tapping an x2 tile is neither a hit nor a mistake; such tiles are collected only by
    // finishing a term.
    QVERIFY(r.sounds.isEmpty());
    r.display.click(0, 2);
    r.display.click(0, 2); // already selected
    QCOMPARE(r.sounds, QStringList{"sounds/clink"});
    QCOMPARE(r.controller->hintsGiven(), 0);
    r.display.click(2, 2);
    r.display.click(4, 2);
    const int soundsAfterCompletion = int(r.sounds.size());
    QVERIFY(r.display.ignoreInput());
    r.display.setIgnoreInput(false); // a stray event reaching the controller
    r.display.click(8, 2);
    QCOMPARE(r.sounds.size(), soundsAfterCompletion);
    QCOMPARE(r.controller->hintsGiven(), 0);
}

void TestRoundPlay::nonAdjacentRightSymbolIsRevealedThenAMistake()
{
    Round r;
    r.addTerm(QStringLiteral("up to up"), {{0, 2}, {2, 2}, {4, 2}});
    // Laid without being registered as distracting: it carries the right word in a place that
    // cannot be reached from the first tile.
    r.board->pushLetter(QStringLiteral("to"), 8, 2);
    r.start();
    r.display.click(0, 2);
    r.display.click(8, 2); // "to", but far from "up"
    QCOMPARE(r.sounds, (QStringList{"sounds/clink", "sounds/c2wrong", "sounds/wrongTileTapped"}));
    QCOMPARE(r.controller->hintsGiven(), 1);
    // The word is revealed because the symbol was right, but the position stays at 1: the player
    // still has to tap a neighbouring "to". The mistake then also uncovers the length of the word
    // after it.
    QCOMPARE(r.controller->letterIdx(), 1);
    QCOMPARE(r.controller->wordhint(), QStringLiteral("up to ") + stars(2));
    QVERIFY(r.display.operations.contains(QStringLiteral("flashPath ff00ff (8,2)")));

    // The reversed planned path completes a term that reads the same backwards.
    Round back;
    back.addTerm(QStringLiteral("up to up"), {{0, 2}, {2, 2}, {4, 2}});
    // Lies beside 0,2, which is where the reversed path ends, so the bonus depends on the path
    // really tapped and not on the planned one.
    back.addBonusTile({1, 1});
    back.start();
    back.play({{4, 2}, {2, 2}, {0, 2}});
    QCOMPARE(back.controller->roundScore(), 9 + 5);
    QVERIFY(back.board->getLetter(1, 1).isNull());
}

void TestRoundPlay::takingBackTiles()
{
    Round r(true);
    r.addTerm(QStringLiteral("gap"), {{0, 2}, {2, 2}, {4, 2}});
    r.start();
    // With nothing selected, taking back does nothing: no sound, and the position stays at 0
    // instead of going below it.
    r.display.deselectLast();
    r.display.deselectAll();
    QVERIFY(r.sounds.isEmpty());
    QCOMPARE(r.controller->letterIdx(), 0);

    r.display.click(0, 2);
    r.display.deselectLast();
    QCOMPARE(r.controller->totalScore(), 0);
    QCOMPARE(r.controller->letterIdx(), 0);
    QCOMPARE(r.display.operations.last(), QStringLiteral("removeFromPath (0,2)"));
    r.display.click(0, 2); // the player's own letter scores again
    r.display.click(2, 2);
    QCOMPARE(r.controller->totalScore(), 2);
    r.sounds.clear();
    const int updates = r.display.invalidations;
    r.display.deselectAll();
    QCOMPARE(r.sounds, QStringList{"sounds/clink"});
    // Two tiles are taken back with a single sound and a single repaint, not one for each tile.
    QCOMPARE(r.display.invalidations, updates + 1);
    QVERIFY(r.display.selectedPath().isEmpty());
    QCOMPARE(r.controller->totalScore(), 0);
    QCOMPARE(r.controller->letterIdx(), 0);

    Round phrase;
    phrase.addTerm(QStringLiteral("Look up to"), {{0, 2}, {2, 2}, {4, 2}});
    phrase.start();
    phrase.display.click(0, 2);
    phrase.controller->decreaseScore();
    phrase.display.click(2, 2);
    QCOMPARE(phrase.controller->totalScore(), 5);
    phrase.display.deselectLast();
    // Taking back "up" removes the 2 points it earned after the mistake and leaves the 3 from
    // "look".
    QCOMPARE(phrase.controller->totalScore(), 3);
    phrase.display.click(2, 2); // its worth was fixed at the first tap
    QCOMPARE(phrase.controller->totalScore(), 5);
}

void TestRoundPlay::deselectDuringFoundTermIsIgnored()
{
    Round r;
    r.addTerm(QStringLiteral("Look up to"), {{0, 2}, {2, 2}, {4, 2}});
    r.addBonusTile({5, 1});
    r.start();
    for (const QPoint &c : QList<QPoint>{{0, 2}, {2, 2}, {4, 2}})
        r.display.click(c);
    const int score = r.controller->totalScore();
    r.display.deselectAll();
    r.display.deselectLast();
    QCOMPARE(r.controller->totalScore(), score);
    // The three tapped tiles plus the collected x2 tile. Taking tiles back is refused once the
    // term is found, since its score and bonus are already settled.
    QCOMPARE(r.display.selectedPath().size(), 4);
}

void TestRoundPlay::flashEndDoesNotResumePausedRound()
{
    Round r;
    r.addTerm(QStringLiteral("Look up to"), {{0, 2}, {2, 2}, {4, 2}});
    r.start();
    r.display.click(4, 2);
    // Pausing in the middle of the flash leaves two reasons for standing still. The end of the
    // flash clears only its own, so the game and the input wait for resumeGame.
    r.controller->pauseGame();
    r.advance(RecordingGridDisplay::FLASH_MS);
    QVERIFY(!r.controller->running());
    QVERIFY(r.display.ignoreInput());
    r.controller->resumeGame();
    QVERIFY(r.controller->running());
    QVERIFY(!r.display.ignoreInput());
}

void TestRoundPlay::newBoardCancelsWhatOldRoundScheduled()
{
    Round r;
    r.addTerm(QStringLiteral("Look up to"), {{0, 2}, {2, 2}, {4, 2}});
    r.addBonusTile({5, 1});
    r.start();
    for (const QPoint &c : QList<QPoint>{{0, 2}, {2, 2}, {4, 2}})
        r.display.click(c);

    DevedaHexGridStack next;
    // Handing over another board drops the current term and the old round's pending fade, so no
    // wordComplete or roundOver reaches the new one.
    r.controller->setBgd(&next);
    r.advance(5000);
    QVERIFY(r.display.fadedPaths.isEmpty());
    QCOMPARE(r.countOf(GameController::WORD_COMPLETE), 0);
    QCOMPARE(r.countOf(GameController::ROUND_OVER), 0);
    QVERIFY(!r.controller->currentWord());
    QCOMPARE(r.controller->hint(), QStringLiteral("No Word!"));

    // A bonus count still running when the round is left adds nothing more.
    Round counting;
    counting.addTerm(QStringLiteral("Look up to"), {{0, 2}, {2, 2}, {4, 2}});
    counting.addBonusTile({5, 1});
    counting.start();
    counting.play({{0, 2}, {2, 2}, {4, 2}});
    // The round's only term is done, but no roundOver has come: the end waits for the count.
    // Leaving now stops the count where it is, and the 3000 ms below would be ample for all 5
    // points.
    QVERIFY(counting.controller->bonusScoresIncrementor().isCounting());
    const int score = counting.controller->totalScore();
    counting.controller->leaveRound();
    counting.advance(3000);
    QCOMPARE(counting.controller->totalScore(), score);
    QCOMPARE(counting.countOf(GameController::ROUND_OVER), 0);
}

void TestRoundPlay::strandedBonusTilesFadeAndLeave()
{
    Round r;
    r.addTerm(QStringLiteral("Look up to"), {{0, 2}, {2, 2}, {4, 2}});
    r.addBonusTile({6, 4}); // no tile beside it
    r.addBonusTile({5, 1});
    r.start();
    // These two steps bracket the moment the fade is requested: not yet at 490 ms, done by 510 ms.
    r.advance(490);
    QVERIFY(r.display.fadedBonusTiles.isEmpty());
    r.advance(20);
    QCOMPARE(r.display.fadedBonusTiles, (QList<QList<QPoint>>{{{6, 4}}}));
    r.advance(1000);
    QVERIFY(r.board->getLetter(6, 4).isNull());
    // This tile lies beside the term's last cell, so it is not stranded and stays.
    QCOMPARE(r.board->getLetter(5, 1), BONUS);
}

void TestRoundPlay::fadingBonusTileIsNotCollected()
{
    Round r(true);
    r.addTerm(QStringLiteral("gap"), {{0, 2}, {2, 2}, {4, 2}});
    r.addTerm(QStringLiteral("ox"), {{6, 4}, {7, 3}});
    r.addBonusTile({5, 1});
    r.start();
    r.display.click(0, 2);
    // The tile is on its way out but still on the board, so finishing the term next to it must not
    // collect it: no label, a multiplier of 1 and only the three letters in the path.
    r.controller->decreaseScore(); // fades the x2 tile beside the last planned cell
    QCOMPARE(r.display.fadedUnusedBonusTiles, (QList<QList<QPoint>>{{{5, 1}}}));
    r.controller->decreaseScore(); // already fading: not asked for again
    QCOMPARE(r.display.fadedUnusedBonusTiles.size(), 1);
    r.display.click(2, 2);
    r.display.click(4, 2);
    QVERIFY(r.luckyPoints.isEmpty());
    QCOMPARE(r.controller->currentBonusMultiplierValue(), 1.0);
    QCOMPARE(r.display.selectedPath().size(), 3);
    r.advance(2000);
    QVERIFY(r.board->getLetter(5, 1).isNull());
    QCOMPARE(r.controller->currentWord()->word()->term(), QStringLiteral("ox"));
}

void TestRoundPlay::coversOfDuplicatesLeaveWithTheirTerm()
{
    Round r;
    r.addTerm(QStringLiteral("Look up to"), {{0, 2}, {2, 2}, {4, 2}});
    r.addTerm(QStringLiteral("give in"), {{1, 3}, {3, 3}});
    // A cover laid over a duplicate of the first term played (placement index 1).
    r.board->pushLetter(QStringLiteral("zz"), 8, 2);
    // The index ties the cover to the first term, so it fades with that term's tiles, while the
    // ordinary distracting tile at 6,4 stays for the round's end.
    r.board->addDistractingTileForDuplicate({8, 2}, 1);
    r.addDistractingTile(QStringLiteral("off"), {6, 4});
    r.start();
    r.play({{0, 2}, {2, 2}, {4, 2}});
    QCOMPARE(r.display.fadedPaths.first(), (QList<QPoint>{{0, 2}, {2, 2}, {4, 2}, {8, 2}}));
    QCOMPARE(r.board->placedDistractingTiles(), (QList<QPoint>{{6, 4}}));
    QVERIFY(r.board->getLetter(8, 2).isNull());
}

void TestRoundPlay::mistakesAfterLastTermAreIgnored()
{
    Round r;
    r.addTerm(QStringLiteral("give in"), {{1, 3}, {3, 3}});
    r.addDistractingTile(QStringLiteral("off"), {4, 0});
    // The distracting tile at 4,0 is its neighbour, so this one is not stranded. No term ends
    // beside it either, which leaves it over for the end of the round.
    r.addBonusTile({6, 0});
    r.start();
    r.play({{1, 3}, {3, 3}});
    // The x2 tile still on the board fades at the round's end.
    QCOMPARE(r.display.fadedBonusTiles, (QList<QList<QPoint>>{{{6, 0}}}));
    // Either no list at all or an empty one counts as no bonus tiles left.
    QVERIFY(!r.board->placedBonusTiles() || r.board->placedBonusTiles()->isEmpty());
    const QStringList sounds = r.sounds;
    r.controller->decreaseScore();
    QCOMPARE(r.sounds, sounds);
    // Two words without a hint give the full 6 points. The mistake made after the last term
    // neither plays a sound nor takes the pass away.
    QVERIFY(r.controller->isRoundPassed());
    r.controller->nextWord(); // a stray second call finishes nothing twice
    QCOMPARE(r.controller->foundWords().size(), 1);
    QCOMPARE(r.controller->roundScore(), 6);
}

void TestRoundPlay::startWithoutModeRaises()
{
    Round r;
    r.addTerm(QStringLiteral("give in"), {{1, 3}, {3, 3}});
    r.controller->setMode(nullptr);
    r.controller->setBgd(r.board.get());
    // The exception has to come before the first term is chosen, so a failed start leaves no
    // current word behind.
    QVERIFY_THROWS_EXCEPTION(std::logic_error, r.controller->startGame());
    QVERIFY(!r.controller->currentWord());
}

void TestRoundPlay::allGreenNoticeComesOnce()
{
    Round r;
    TermEntry *first = r.addTerm(QStringLiteral("Look up to"), {{0, 2}, {2, 2}, {4, 2}}, 3);
    r.addTerm(QStringLiteral("give in"), {{1, 3}, {3, 3}}, 3);
    Q_UNUSED(first);
    // Caching and selecting the set come before the start, so that the controller finds these
    // entries among the selected terms. Both are rated green already and stay so without mistakes,
    // yet finishing the second must not send the notice again.
    TermsetDataManager::getInstance().cacheTermSet(r.set);
    TermsetDataManager::getInstance().selectAndReturnTermsetsSet({77});
    r.start();
    r.play({{0, 2}, {2, 2}, {4, 2}});
    r.play({{1, 3}, {3, 3}});
    QCOMPARE(r.countOf(GameController::ALL_WORDS_COMPLETED_DURING_GAME), 1);
}

QTEST_MAIN(TestRoundPlay)
#include "tst_round_play.moc"
