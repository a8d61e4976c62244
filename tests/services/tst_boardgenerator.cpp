#include "controller/ProfileDataManager.h"
#include "fixtures/PhrasalVerbFixture.h"
#include "model/Constants.h"
#include "model/DevedaHexGridStack.h"
#include "model/QuizletTermSet.h"
#include "model/ScoreSet.h"
#include "model/TermEntry.h"
#include "platform/Clock.h"
#include "resources/Paths.h"
#include "services/HexGridGenerator.h"
#include "services/HexPathManager.h"
#include "support/TestSupport.h"
#include "utils/EmbeddedDataUtil.h"

#include <QtTest>

namespace {

using Path = QList<QPoint>;
using SetPtr = std::shared_ptr<QuizletTermSet>;

Settings &settings()
{
    return ProfileDataManager::instance().currentProfile().settings();
}

SetPtr makeSet(const QStringList &terms, const QList<qint32> &ratings = {})
{
    auto set = std::make_shared<QuizletTermSet>();
    for (const QString &term : terms)
        set->addWord(term, QStringLiteral("meaning of ") + term);
    QList<qint32> all = ratings;
    while (all.size() < terms.size())
        all.append(3);
    set->setScores(std::make_shared<ScoreSet>(all));
    return set;
}

QList<SetPtr> phrasalVerbSets()
{
    QList<SetPtr> sets;
    for (const auto &terms : PhrasalVerbFixture::sets()) {
        QStringList texts;
        for (const auto &t : terms)
            texts << t.first;
        sets << makeSet(texts, QList<qint32>(texts.size(), 2));
    }
    return sets;
}

Path reversed(Path p)
{
    std::ranges::reverse(p);
    return p;
}

// Plays the board as the round controller does: the next term is index 0,
// then its path and its covers are popped. Each term must be traceable along
// its own path only when its turn comes.
void playThrough(DevedaHexGridStack &board, bool phrase)
{
    const QList<PlacedWord> order = board.placedPaths();
    for (qsizetype n = 0; n < order.size(); ++n) {
        const PlacedWord &placed = order.at(n);
        const TermEntry &entry = *placed.word();
        const QList<Path> found = board.findWordOccurences(entry.gridTerm(), phrase,
                                                           phrase ? entry.symbolsCount() : -1);
        QVERIFY2(found.size() == 1, qPrintable(QStringLiteral("%1 traced %2 ways").arg(entry.term()).arg(found.size())));
        QVERIFY(found.first() == placed.path() || found.first() == reversed(placed.path()));
        board.popWordPath(placed.path());
        const int termsBefore = int(order.size() - n - 1);
        if (board.distractiongTilesForDuplicates()) {
            for (const QPoint &cover : board.distractiongTilesForDuplicates()->value(termsBefore))
                board.popLetter(cover.x(), cover.y());
        }
    }
}

} // namespace

class TestBoardGenerator : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void seededBoardsArePlayable_data();
    void seededBoardsArePlayable();
    void targetScore_data();
    void targetScore();
    void worstRatedTermsFirst();
    void unusableEntriesAreLeftOut();
    void missingLengths();
    void firstTermWithoutRoomForBonusTiles_data();
    void firstTermWithoutRoomForBonusTiles();

private:
    std::shared_ptr<DevedaHexGridStack> generate(HexGridGenerator &generator, int terms, int level, bool phrase);

    Clock m_clock;
    std::unique_ptr<HexPathManager> m_table;
    std::unique_ptr<TemporaryProfile> m_profile;
};

void TestBoardGenerator::initTestCase()
{
    m_table = std::make_unique<HexPathManager>(m_clock);
    bool done = false;
    m_table->readPathData(EmbeddedDataUtil::getEmbeddedByteArray<Paths>(QStringLiteral("paths")), [&] { done = true; });
    for (int tick = 0; tick < 20 && !done; ++tick)
        m_clock.advance(150);
    QVERIFY(done);
}

void TestBoardGenerator::init()
{
    m_profile = std::make_unique<TemporaryProfile>();
    ProfileDataManager::resetForTests();
}

void TestBoardGenerator::cleanup()
{
    ProfileDataManager::resetForTests();
    m_profile.reset();
}

std::shared_ptr<DevedaHexGridStack> TestBoardGenerator::generate(HexGridGenerator &generator, int terms, int level,
                                                                 bool phrase)
{
    for (int attempt = 0; attempt < HexGridGenerator::MAX_FULL_ATTEMPTS_TO_CREATE_GRID_COUNT; ++attempt) {
        if (auto board = generator.generateGrid(5, terms, level, Constants::TRAIN_GAMEPLAY_MODE, phrase))
            return board;
    }
    return nullptr;
}

void TestBoardGenerator::seededBoardsArePlayable_data()
{
    QTest::addColumn<bool>("phrase");
    QTest::addColumn<bool>("hiddenLetters");
    QTest::addColumn<int>("terms");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("coins");
    QTest::newRow("phrases, level 1") << true << false << 5 << 1 << 0;
    QTest::newRow("phrases, level 4") << true << false << 8 << 4 << 0;
    QTest::newRow("phrases, level 8") << true << false << 12 << 8 << 0;
    QTest::newRow("first and last letters, level 8") << true << true << 12 << 8 << 0;
    QTest::newRow("letters, level 1") << false << false << 5 << 1 << 0;
    QTest::newRow("letters, level 7, no start check") << false << false << 8 << 7 << 300;
}

void TestBoardGenerator::seededBoardsArePlayable()
{
    QFETCH(bool, phrase);
    QFETCH(bool, hiddenLetters);
    QFETCH(int, terms);
    QFETCH(int, level);
    QFETCH(int, coins);
    settings().setUseSingleLetterModeForLandscape(!phrase);
    settings().setUseLandscapeFirstLetterOnlyGameMode(hiddenLetters);
    ProfileDataManager::instance().currentProfile().setCoins(coins);

    const QList<SetPtr> sets = phrasalVerbSets();
    int made = 0;
    for (quint32 seed = 1; seed <= 60; ++seed) {
        HexGridGenerator generator(RandomSource::seeded(seed), *m_table);
        generator.setTermSets({sets.begin(), sets.end()});
        const auto board = generate(generator, terms, level, phrase);
        if (!board)
            continue;
        ++made;
        const QList<PlacedWord> &placed = board->placedPaths();
        QCOMPARE(board->totalPlacedWords(), int(placed.size()));
        QVERIFY(placed.size() == terms || placed.size() == terms - 1);
        int target = 0;
        for (const PlacedWord &w : placed) {
            QCOMPARE(w.path().size(), w.word()->symbolsCount());
            target += phrase ? 3 * w.word()->symbolsCount() : w.word()->symbolsCount();
        }
        QCOMPARE(board->totalScore(), target);
        if (placed.size() == terms) {
            QVERIFY(board->placedBonusTiles());
            QCOMPARE(int(board->placedBonusTiles()->size()), HexGridGenerator::bonusTilesForLevel(level));
            for (const QPoint &c : *board->placedBonusTiles())
                QVERIFY(board->getCell(c.x(), c.y()).contains(Constants::BONUS_TILES_LIST.first()));
        }
        playThrough(*board, phrase);
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(QStringLiteral("seed %1").arg(seed)));
    }
    // Boards from these sets almost never fail fifty attempts.
    QVERIFY2(made >= 58, qPrintable(QStringLiteral("%1 of 60 boards").arg(made)));
}

void TestBoardGenerator::targetScore_data()
{
    QTest::addColumn<bool>("phrase");
    QTest::addColumn<bool>("extraHints");
    QTest::addColumn<QStringList>("terms");
    QTest::addColumn<QList<qint32>>("ratings");
    QTest::addColumn<int>("target");
    QTest::newRow("phrases") << true << false << QStringList{"come up with", "look forward to it"}
                             << QList<qint32>{0, 2} << 21;
    QTest::newRow("phrases, red term hinted") << true << true << QStringList{"come up with", "look forward to it"}
                                              << QList<qint32>{0, 2} << 18;
    QTest::newRow("letters, orange term shows vowels") << false << true << QStringList{"apple"} << QList<qint32>{1}
                                                       << 3;
    QTest::newRow("letters, red term shows one letter") << false << true << QStringList{"apple"}
                                                        << QList<qint32>{0} << 4;
    QTest::newRow("letters, no hints") << false << false << QStringList{"apple"} << QList<qint32>{1} << 5;
}

void TestBoardGenerator::targetScore()
{
    QFETCH(bool, phrase);
    QFETCH(bool, extraHints);
    QFETCH(QStringList, terms);
    QFETCH(QList<qint32>, ratings);
    QFETCH(int, target);
    settings().setUseSingleLetterModeForLandscape(!phrase);
    settings().setGiveHintAtLowerRatings(extraHints);
    ProfileDataManager::instance().currentProfile().setCoins(1000);

    HexGridGenerator generator(RandomSource::seeded(5), *m_table);
    generator.setTermSets({makeSet(terms, ratings)});
    const auto board = generate(generator, int(terms.size()), 1, phrase);
    QVERIFY(board);
    QCOMPARE(board->totalPlacedWords(), int(terms.size()));
    QCOMPARE(board->totalScore(), target);
}

void TestBoardGenerator::worstRatedTermsFirst()
{
    QStringList terms;
    QList<qint32> ratings;
    for (int i = 0; i < 18; ++i) {
        terms << QStringLiteral("term%1 %2").arg(QChar(u'a' + i)).arg(QChar(u'a' + i));
        ratings << (i < 3 ? 0 : i < 8 ? 2 : 3);
    }
    for (quint32 seed = 1; seed <= 20; ++seed) {
        HexGridGenerator generator(RandomSource::seeded(seed), *m_table);
        generator.setTermSets({makeSet(terms, ratings)});
        const auto board = generate(generator, 6, 1, true);
        QVERIFY(board);
        QList<int> byRating(4, 0);
        for (const PlacedWord &w : board->placedPaths())
            ++byRating[w.word()->score()];
        QCOMPARE(byRating, (QList<int>{3, 0, 3, 0}));
    }
}

void TestBoardGenerator::unusableEntriesAreLeftOut()
{
    const SetPtr set = makeSet({"take the tale", "one two three four five six seven eight nine ten eleven",
                                "give up", "put off", "carry on", "set up"});
    HexGridGenerator generator(RandomSource::seeded(9), *m_table);
    generator.setTermSets({set});
    QVERIFY(!generate(generator, 5, 1, true));
    QCOMPARE(generator.workingEntries().size(), 4);
    // The same list again keeps the filtered entries.
    generator.setTermSets({set});
    QCOMPARE(generator.workingEntries().size(), 4);
    const auto board = generate(generator, 4, 1, true);
    QVERIFY(board);
    QCOMPARE(board->placedPaths().size(), 4);

    // A single-letter term longer than the board can never be placed.
    settings().setUseSingleLetterModeForLandscape(true);
    HexGridGenerator letters(RandomSource::seeded(9), *m_table);
    letters.setTermSets({makeSet({"abcdefghijklmnopqrst", "cat", "dog"})});
    QVERIFY(!letters.generateGrid(5, 3, 1, Constants::TRAIN_GAMEPLAY_MODE, false));
    QVERIFY(generate(letters, 2, 1, false));
}

void TestBoardGenerator::missingLengths()
{
    Clock clock;
    HexPathManager empty(clock);
    HexGridGenerator generator(RandomSource::seeded(3), empty);
    generator.setTermSets({makeSet({"give up", "put off", "carry on"})});
    QVERIFY(!generate(generator, 2, 1, true));

    // One-word phrases need no table: each goes on a random cell.
    generator.setTermSets({makeSet({"go", "run", "sit", "eat"})});
    const auto board = generate(generator, 3, 1, true);
    QVERIFY(board);
    playThrough(*board, true);
}

void TestBoardGenerator::firstTermWithoutRoomForBonusTiles_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("placed");
    QTest::newRow("level 4: two tiles fit beside 17 letters") << 4 << 1;
    QTest::newRow("level 7: three tiles never fit") << 7 << 0;
}

void TestBoardGenerator::firstTermWithoutRoomForBonusTiles()
{
    QFETCH(int, level);
    QFETCH(int, placed);
    settings().setUseSingleLetterModeForLandscape(true);
    ProfileDataManager::instance().currentProfile().setCoins(300);
    HexGridGenerator generator(RandomSource::seeded(4), *m_table);
    generator.setTermSets({makeSet({"abcdefghijklmnopq"})});
    const auto board = generator.generateGrid(5, 1, level, Constants::TRAIN_GAMEPLAY_MODE, false);
    QVERIFY(board);
    QCOMPARE(board->totalPlacedWords(), placed);
    QCOMPARE(int(board->placedBonusTiles().value_or(QList<QPoint>()).size()), placed ? 2 : 0);
    int tiles = 0;
    for (int i = 0; i < 45; ++i) {
        const QPoint c = DevedaHexGridStack::getCellByIndex(i);
        tiles += int(board->getCell(c.x(), c.y()).size());
    }
    QCOMPARE(tiles, placed ? 17 + 2 : 0);
    QVERIFY(board->placedDistractingTiles().isEmpty());
}

QTEST_GUILESS_MAIN(TestBoardGenerator)
#include "tst_boardgenerator.moc"
