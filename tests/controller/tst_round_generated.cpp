/*
 * Plays whole rounds on boards from HexGridGenerator, in phrase and single-letter mode, with fixed
 * seeds. The path table is read once and shared by the rows; each row then builds its own term
 * set, controller, mode and board. Taps on the planned path of the current word go in through the
 * recording display, and the controller's WORD_COMPLETE event leads to the next word. Time moves
 * only when the test advances its clocks, so a round does not wait in real time.
 */
#include "controller/GameController.h"
#include "controller/ProfileDataManager.h"
#include "controller/TermsetDataManager.h"
#include "model/Constants.h"
#include "model/DevedaHexGridStack.h"
#include "model/MixedMode.h"
#include "model/QuizletTermSet.h"
#include "model/ScoreSet.h"
#include "model/Settings.h"
#include "model/TermEntry.h"
#include "resources/Paths.h"
#include "services/HexGridGenerator.h"
#include "services/HexPathManager.h"
#include "support/RecordingGridDisplay.h"
#include "support/TestSupport.h"
#include "utils/EmbeddedDataUtil.h"

#include <QtTest>

// Boards made by the real generator, played to their end through the round
// controller by tapping each term's planned path.
class TestRoundGenerated : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void generatedRoundPlaysToItsEnd_data();
    void generatedRoundPlaysToItsEnd();

private:
    // Declared before m_table, which is built on it, so it is destroyed after the table.
    Clock m_tableClock;
    std::unique_ptr<HexPathManager> m_table;
};

// Reading the table is spread over clock ticks and reports its end through the callback. The loop
// allows at most 20 ticks of 150 ms, 3000 ms in all, so a read that does not finish fails here and
// cannot hang.
void TestRoundGenerated::initTestCase()
{
    m_table = std::make_unique<HexPathManager>(m_tableClock);
    bool done = false;
    m_table->readPathData(EmbeddedDataUtil::getEmbeddedByteArray<Paths>(QStringLiteral("paths")), [&] { done = true; });
    for (int tick = 0; tick < 20 && !done; ++tick)
        m_tableClock.advance(150);
    QVERIFY(done);
}

void TestRoundGenerated::generatedRoundPlaysToItsEnd_data()
{
    QTest::addColumn<bool>("singleLetters");
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("level");
    // Each seed gives a phrase row at level 1 and a letters row at level 4, six rows in all.
    for (quint32 seed : {1u, 7u, 42u}) {
        QTest::addRow("phrase, seed %u", seed) << false << seed << 1;
        QTest::addRow("letters, seed %u", seed) << true << seed << 4;
    }
}

void TestRoundGenerated::generatedRoundPlaysToItsEnd()
{
    QFETCH(bool, singleLetters);
    QFETCH(quint32, seed);
    QFETCH(int, level);
    TemporaryProfile profile;
    ProfileDataManager::resetForTests();
    TermsetDataManager::resetForTests();
    Settings &settings = GameController::currentProfileSettings();
    settings.setUseSingleLetterModeForLandscape(singleLetters);
    settings.setHintsMode(Constants::DEFINITION_AUDIO_CUE_HINT_MODE);

    auto set = std::make_shared<QuizletTermSet>();
    for (const QString &term : {"give up", "put off", "carry on", "look after", "turn down", "get by", "run into",
                                "set out", "break in", "bring up"})
        set->addWord(term, QStringLiteral("meaning of ") + term);
    // One score of 2 for each of the ten terms; the last check of the test builds on this value.
    set->setScores(std::make_shared<ScoreSet>(QList<qint32>(10, 2)));

    Clock appClock;
    RecordingGridDisplay display;
    // Declared before the controller because the recording speech object writes into this list
    // through a pointer.
    QList<RecordingSpeech::Utterance> spoken;
    auto controller = std::make_unique<GameController>(appClock);
    controller->setSpeech(std::make_unique<RecordingSpeech>(&spoken));
    controller->setSoundPlayer([](const QString &) {});
    MixedMode mode;
    mode.setLevel(level);
    mode.setController(controller.get());
    controller->setMode(&mode);

    HexGridGenerator generator(RandomSource::seeded(seed), *m_table);
    generator.setTermSets({set});
    generator.setController(controller.get());
    const int terms = std::min(Constants::WORD_COUNT_LIMIT, Settings::BASE_WORD_COUNT + level);
    std::shared_ptr<DevedaHexGridStack> board;
    // An attempt may give no board, so it is repeated up to the generator's own limit; the seed
    // makes the outcome repeatable.
    for (int attempt = 0; !board && attempt < HexGridGenerator::MAX_FULL_ATTEMPTS_TO_CREATE_GRID_COUNT; ++attempt)
        board = generator.generateGrid(5, terms, level, Constants::TRAIN_GAMEPLAY_MODE, !singleLetters);
    QVERIFY(board);
    // The round is measured by what was placed on the board, not by the number of terms asked for.
    const int placed = int(board->placedPaths().size());

    int roundsOver = 0;
    controller->addEventListener(GameController::ROUND_OVER, [&](Event &) { ++roundsOver; });
    controller->addEventListener(GameController::WORD_COMPLETE, [&](Event &) { controller->nextWord(); });
    // Moves both clocks together in steps of 16 ms, rounding up: 2100 ms becomes 132 steps, or
    // 2112 ms.
    auto advance = [&](qint64 ms) {
        for (qint64 done = 0; done < ms; done += 16) {
            appClock.advance(16);
            display.clock.advance(16);
        }
    };

    controller->changeBackgroundCheck();
    controller->setBgd(board.get());
    controller->setGridDisplay(&display);
    controller->startGame();
    for (int played = 0; played < placed; ++played) {
        QVERIFY(controller->currentWord());
        // Copied before tapping, because the taps change the state of the round.
        const QList<QPoint> path = controller->currentWord()->path();
        for (const QPoint &cell : path)
            display.click(cell);
        // Checked right after the last tap; the time that follows lets the found word finish and
        // the next one come up.
        QVERIFY2(controller->wordWasJustFound(), qPrintable(controller->currentWord()->toString()));
        advance(2100);
    }
    // Time for the end of the round to be announced after the last word.
    advance(10000);

    QCOMPARE(roundsOver, 1);
    QCOMPARE(controller->foundWords().size(), placed);
    QCOMPARE(controller->hintsGiven(), 0);
    QVERIFY(controller->isRoundPassed());
    // Equal because this is the first round the controller has played.
    QCOMPARE(controller->totalScore(), controller->roundScore());
    QVERIFY(controller->roundScore() >= board->totalScore());
    QCOMPARE(spoken.size(), 2 * placed); // each definition as its cue, each term once found
    QVERIFY(display.backgroundMaterial);
    // Found without a hint, each term goes up from 2 to 3.
    for (const auto &entry : controller->foundWords())
        QCOMPARE(entry->score(), 3);

    // The controller goes first, while the display, board and spoken list it uses are alive, and
    // the managers are reset before the temporary profile is deleted.
    controller.reset();
    TermsetDataManager::resetForTests();
    ProfileDataManager::resetForTests();
}

QTEST_MAIN(TestRoundGenerated)
#include "tst_round_generated.moc"
