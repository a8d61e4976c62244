/*
 * Checks a hexagonal board of letter stacks: which positions are cells, which cells touch, and how
 * words, bonus tiles and distracting tiles are laid, found and removed. Positions are addressed as
 * 9 columns by 5 rows, but only 19 of those 45 are valid cells. Each holds a stack of texts, and
 * getLetter() reads the top one. The tests lay tiles, ask the board for paths or cells, and
 * compare the returned points, in most cases including their order. Boards that must place tiles
 * at random get a fixed seed.
 */
#include "controller/ProfileDataManager.h"
#include "events/GridCellEvent.h"
#include "model/Constants.h"
#include "model/DevedaHexGridStack.h"
#include "model/PlayerProfile.h"
#include "model/TermEntry.h"
#include "support/TestSupport.h"

#include <QtTest>

namespace {

using Path = QList<QPoint>;

const QString kBonus = Constants::BONUS_TILES_LIST.first();

// Lays one text on each cell of the path, in step. There must be at least as many texts as cells;
// surplus texts are ignored.
void lay(DevedaHexGridStack &board, const QStringList &texts, const Path &path)
{
    for (int i = 0; i < path.size(); ++i)
        board.pushLetter(texts.at(i), path.at(i).x(), path.at(i).y());
}

// Goes row by row, left to right, so the result has a fixed order that callers can number.
QList<QPoint> validCells(const DevedaHexGridStack &board)
{
    QList<QPoint> cells;
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 9; ++x)
            if (board.coordStatus(x, y))
                cells << QPoint(x, y);
    return cells;
}

// Puts a different text, w0 to w18, on each of the 19 cells, so the board is full but holds no two
// equal tiles.
void fillAll(DevedaHexGridStack &board)
{
    int n = 0;
    for (const QPoint &c : validCells(board))
        board.pushLetter(QStringLiteral("w%1").arg(n++), c.x(), c.y());
}

} // namespace

// Each test builds its own boards, so none depends on another. The one thing shared is the profile
// manager, which the test that uses it resets on both sides.
class TestBoardModel : public QObject
{
    Q_OBJECT
private slots:
    void layoutAndAdjacency();
    void lookupsAreRangeChecked();
    void pathSearch_data();
    void pathSearch();
    void prefixesAndFirstCells();
    void pushAndPopSendCellPopped();
    void pushWordLaysOneSymbolPerCell();
    void duplicates();
    void bonusTiles();
    void cellsNextToTiles();
};

void TestBoardModel::layoutAndAdjacency()
{
    DevedaHexGridStack board;
    const QList<QPoint> cells = validCells(board);
    QCOMPARE(cells.size(), 19);
    for (int i = 0; i < 45; ++i) {
        const QPoint c = DevedaHexGridStack::getCellByIndex(i);
        // The index counts along the rows, nine to a row: 22 is 2 * 9 + 4, which is column 4 of
        // row 2.
        QCOMPARE(c.y() * 9 + c.x(), i);
        // The valid flags and the exclude list describe the same cells.
        QCOMPARE(board.coordStatus(c.x(), c.y()), !DevedaHexGridStack::CELLS_EXCLUDE_LIST.contains(i));
        // getVerifiedCell() gives a null pointer for a position that is in range but not a cell,
        // so callers can test and fetch in one step.
        QCOMPARE(board.getVerifiedCell(c.x(), c.y()) != nullptr, board.coordStatus(c.x(), c.y()));
        if (!board.coordStatus(c.x(), c.y()))
            QVERIFY(board.getAdjacency(c.x(), c.y()).isEmpty());
    }
    QCOMPARE(DevedaHexGridStack::getCellByIndex(22), QPoint(4, 2));
    // The order is fixed: left, the two in the row above, right, then the two in the row below
    // from right to left. Neighbours in a row are two columns apart, those in the next row one
    // column. Other tests here rely on this order.
    QCOMPARE(board.getAdjacency(4, 2),
             (Path{{2, 2}, {3, 1}, {5, 1}, {6, 2}, {5, 3}, {3, 3}}));
    // Row -1 is dropped, but (0,0) stays although it is not a cell. The neighbours are only
    // checked against the outer range, so callers must still ask coordStatus() before using one.
    QCOMPARE(board.getAdjacency(2, 0), (Path{{0, 0}, {4, 0}, {3, 1}, {1, 1}}));
    QVERIFY(board.pointsAreAdjacent(QPoint(4, 2), QPoint(5, 3)));
    QVERIFY(!board.pointsAreAdjacent(QPoint(4, 2), QPoint(8, 2)));
    // A missing point touches nothing: the answer is false, not an exception.
    QVERIFY(!board.pointsAreAdjacent(std::nullopt, QPoint(4, 2)));
    // Adjacency is symmetric between valid cells.
    for (const QPoint &p : cells)
        for (const QPoint &q : board.getAdjacency(p.x(), p.y()))
            if (board.coordStatus(q.x(), q.y()))
                QVERIFY(board.pointsAreAdjacent(q, p));
}

// Two habits to keep apart: getCell(), pushLetter() and popLetter() throw outside columns 0 to 8
// and rows 0 to 4, while the query methods answer with null, false or an empty list.
void TestBoardModel::lookupsAreRangeChecked()
{
    DevedaHexGridStack board;
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, board.getCell(9, 0));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, board.pushLetter(QStringLiteral("a"), -1, 2));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, board.popLetter(4, 5));
    QVERIFY(board.getLetter(4, 7).isNull());
    QVERIFY(!board.coordStatus(20, 2));
    QVERIFY(!board.getVerifiedCell(4, -1));
    QVERIFY(board.getAdjacency(-2, 0).isEmpty());
    QVERIFY(!board.pointsAreAdjacent(QPoint(4, 2), QPoint(40, 2)));
}

// For a phrase the texts are split into words and wordCount gives their number; for a letter
// search it is -1 and the length of the search text counts.
void TestBoardModel::pathSearch_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QList<Path>>("paths");
    QTest::addColumn<QString>("search");
    QTest::addColumn<bool>("phrase");
    QTest::addColumn<int>("wordCount");
    QTest::addColumn<int>("found");

    const Path line{{0, 2}, {2, 2}, {4, 2}, {6, 2}, {8, 2}};
    // "level" can be read from either end of the line, so the search meets the same five cells
    // twice. The pair of reversed paths is reduced to one.
    QTest::newRow("palindrome counts once") << QStringList{"level"} << QList<Path>{line}
                                            << "level" << false << -1 << 1;
    QTest::newRow("two unrelated paths") << QStringList{"go", "go"}
                                         << QList<Path>{{{2, 0}, {4, 0}}, {{2, 4}, {4, 4}}} << "go" << false << -1 << 2;
    // Each "aba" is found from both ends, which makes four results, and here the reversed ones
    // stay. Callers cannot count on a longer list being free of reversed paths.
    QTest::newRow("reversed pairs among four kept")
        << QStringList{"aba", "aba"} << QList<Path>{{{2, 0}, {4, 0}, {6, 0}}, {{2, 4}, {4, 4}, {6, 4}}} << "aba"
        << false << -1 << 4;
    QTest::newRow("phrase words") << QStringList{"look up to"} << QList<Path>{{{3, 1}, {4, 2}, {5, 3}}}
                                  << "look up to" << true << 3 << 1;
    // A one-word phrase needs no neighbour, so each matching cell is a complete path of length 1.
    // A single letter behaves the same way in the next row.
    QTest::newRow("one-word phrase on every cell") << QStringList{"off", "off", "off"}
                                                   << QList<Path>{{{2, 0}}, {{4, 2}}, {{6, 4}}} << "off" << true << 1 << 3;
    QTest::newRow("one letter on every cell") << QStringList{"a", "a"} << QList<Path>{{{2, 0}}, {{8, 2}}}
                                              << "a" << false << -1 << 2;
    // The third "a" would have to come from a cell that is already part of the path, so nothing is
    // found.
    QTest::newRow("no cell used twice") << QStringList{"aa"} << QList<Path>{{{3, 1}, {4, 2}}}
                                        << "aaa" << false << -1 << 0;
    QTest::newRow("case matters") << QStringList{"up"} << QList<Path>{{{3, 1}, {4, 2}}} << "Up" << false << -1 << 0;
    // The cells are in the same row but four columns apart, with (4,0) empty between them.
    // Neighbours are two columns apart.
    QTest::newRow("gap in the path") << QStringList{"ab"} << QList<Path>{{{2, 0}, {6, 0}}} << "ab" << false << -1 << 0;
}

void TestBoardModel::pathSearch()
{
    QFETCH(QStringList, texts);
    QFETCH(QList<Path>, paths);
    QFETCH(QString, search);
    QFETCH(bool, phrase);
    QFETCH(int, wordCount);
    QFETCH(int, found);

    DevedaHexGridStack board;
    for (int i = 0; i < texts.size(); ++i) {
        QStringList symbols;
        if (phrase)
            symbols = texts.at(i).split(' ');
        else
            for (QChar c : texts.at(i))
                symbols << QString(c);
        lay(board, symbols, paths.at(i));
    }
    const QList<Path> results = board.findWordOccurences(search, phrase, wordCount);
    QCOMPARE(results.size(), found);
    // A right count could still hide a broken path, so each result must have one cell per symbol
    // and each step must go to a touching cell.
    for (const Path &r : results) {
        const int expected = phrase ? wordCount : int(search.size());
        QCOMPARE(r.size(), expected);
        for (int i = 1; i < r.size(); ++i)
            QVERIFY(board.pointsAreAdjacent(r.at(i - 1), r.at(i)));
    }
    // The exact path is compared only where it is unambiguous. For the palindrome this also
    // settles which direction is kept: the one in which the word was laid.
    if (found == 1 && texts.size() == 1)
        QCOMPARE(results.first(), paths.first());
}

void TestBoardModel::prefixesAndFirstCells()
{
    DevedaHexGridStack board;
    // "take" on (2,0)-(4,0)-(6,0)-(7,1); a second "t" next to an "a" elsewhere.
    lay(board, {"t", "a", "k", "e"}, {{2, 0}, {4, 0}, {6, 0}, {7, 1}});
    lay(board, {"t", "a"}, {{2, 4}, {4, 4}});
    QCOMPARE(board.findWordOccurences(QStringLiteral("take")).size(), 1);
    // The fourth argument asks for beginnings of two cells. "take" has one full path, but "ta"
    // also starts at (2,4), so there are two results.
    QCOMPARE(board.findWordOccurences(QStringLiteral("take"), false, -1, true),
             (QList<Path>{{{2, 0}, {4, 0}}, {{2, 4}, {4, 4}}}));
    // The fifth argument asks for the first letter alone, so each "t" is a path of one cell.
    QCOMPARE(board.findWordOccurences(QStringLiteral("take"), false, -1, false, true),
             (QList<Path>{{{2, 0}}, {{2, 4}}}));
    // Two beginnings that are each other's reverse count once.
    DevedaHexGridStack twins;
    // "oo" can be read from (4,2) to (6,2) and back again, though only the first way goes on to
    // the "n".
    lay(twins, {"o", "o", "n"}, {{4, 2}, {6, 2}, {8, 2}});
    QCOMPARE(twins.findWordOccurences(QStringLiteral("oon"), false, -1, true).size(), 1);

    // The plain base grid has no search of its own and says so with an exception, not with an
    // empty result that would look like "not found".
    AbstractDevedaGridStack plain(5, 5);
    QVERIFY_THROWS_EXCEPTION(std::logic_error, plain.findWordOccurences(QStringLiteral("a")));
}

void TestBoardModel::pushAndPopSendCellPopped()
{
    DevedaHexGridStack board;
    QStringList log;
    // The cast relies on CELL_POPPED being sent as a GridCellEvent. The event carries only the
    // position, so the listener reads the text from the board, which works because the event goes
    // out before the removal.
    board.addEventListener(AbstractDevedaGridStack::CELL_POPPED, [&](Event &e) {
        const QPoint c = static_cast<GridCellEvent &>(e).cell();
        // The listener sees the text still on top.
        log << QStringLiteral("popped %1,%2 %3").arg(c.x()).arg(c.y()).arg(board.getLetter(c.x(), c.y()));
        QVERIFY(!e.bubbles());
        QVERIFY(!e.cancelable());
    });
    board.addEventListener(AbstractDevedaGridStack::GRID_CHANGE, [&](Event &) { log << QStringLiteral("changed"); });

    board.pushLetter(QStringLiteral("under"), 4, 2);
    board.pushLetter(QStringLiteral("top"), 4, 2);
    QCOMPARE(board.getCell(4, 2), (QStringList{"under", "top"}));
    // Equal addresses show that both names return a reference to the same stack, not a copy of it.
    QCOMPARE(&board.getLetters(4, 2), &board.getCell(4, 2));
    QCOMPARE(board.getLetter(4, 2), QStringLiteral("top"));
    // Pushing sends neither of the two events; a caller that needs to announce new tiles has to do
    // it itself.
    QVERIFY(log.isEmpty());

    QCOMPARE(board.popLetter(4, 2), QStringLiteral("top"));
    QCOMPARE(board.getLetter(4, 2), QStringLiteral("under"));

    lay(board, {"a", "b", "c"}, {{3, 1}, {5, 1}, {6, 2}});
    // The single popLetter() above has already logged an entry.
    log.clear();
    board.popWordPath({{3, 1}, {5, 1}, {6, 2}});
    // A word sends one event per cell in path order and a single change event at the end, so a
    // listener can redraw once for the whole word.
    QCOMPARE(log, (QStringList{"popped 3,1 a", "popped 5,1 b", "popped 6,2 c", "changed"}));
    QVERIFY(board.getLetter(5, 1).isNull());

    log.clear();
    QVERIFY(board.popLetter(8, 2).isNull());
    // Popping an empty cell still sends the event, with a null text that leaves the entry ending
    // in a space. A single pop sends no change event.
    QCOMPARE(log, QStringList{"popped 8,2 "});
}

void TestBoardModel::pushWordLaysOneSymbolPerCell()
{
    // The tile text follows the profile's option; the profile goes with the test.
    struct ProfileScope {
        // The order matters on both ends. The temporary profile exists before the first reset, and
        // the destructor body runs the second reset before this member is destroyed, so the
        // manager lets go while the profile is still there.
        TemporaryProfile profile;
        ProfileScope() { ProfileDataManager::resetForTests(); }
        ~ProfileScope() { ProfileDataManager::resetForTests(); }
    } scope;
    const TermEntry entry(QStringLiteral("Look (up) to"), QStringLiteral("admire"));
    const Path path{{2, 0}, {4, 0}, {5, 1}};
    DevedaHexGridStack board;
    board.pushWord(entry, path, true);
    QCOMPARE(board.findWordOccurences(entry.gridTerm(), true, entry.symbolsCount()), QList<Path>{path});
    QCOMPARE(board.getLetter(5, 1), QStringLiteral("to"));

    // pushWord() reads this option when it lays a word, so it has to be set before the second
    // board is filled. The first board keeps its whole words.
    ProfileDataManager::instance().currentProfile().settings().setUseSingleLetterModeForLandscape(true);
    // Ten cells for ten symbols: the spaces of "Look (up) to" are dropped but the brackets count,
    // which puts "(" on the fifth cell, (8,2).
    const Path letters{{0, 2}, {2, 2}, {4, 2}, {6, 2}, {8, 2}, {7, 3}, {5, 3}, {3, 3}, {1, 3}, {2, 4}};
    DevedaHexGridStack single;
    single.pushWord(entry, letters);
    QCOMPARE(single.findWordOccurences(entry.gridTerm()), QList<Path>{letters});
    QCOMPARE(single.getLetter(8, 2), QStringLiteral("("));
}

void TestBoardModel::duplicates()
{
    DevedaHexGridStack board;
    lay(board, {"up", "up", "up", "take", "tale", kBonus, kBonus}, {{2, 0}, {4, 2}, {6, 4}, {1, 1}, {7, 3}, {8, 2}, {0, 2}});
    // The two other "up" cells; "×2" tiles never form a group.
    QCOMPARE(board.findDuplicates(QStringLiteral("up"), {{4, 2}}), (Path{{2, 0}, {6, 4}}));
    // With letters hidden, "take" and "tale" both become "t..e" and so form a group, next to the
    // remaining "up" cells. The given cell (4,2) is left out again. The result is compared as a
    // set because the order of the groups is not part of the check.
    const Path hidden = board.findDuplicates(QString(), {{4, 2}}, true, 1, true);
    QCOMPARE(QSet<QPoint>(hidden.begin(), hidden.end()), (QSet<QPoint>{{2, 0}, {6, 4}, {1, 1}, {7, 3}}));

    // The first and last letters stay and each letter between them becomes a dot. A two-letter
    // word hides its second letter instead, and a single letter stays as it is.
    QCOMPARE(DevedaHexGridStack::hiddenLettersForm(QStringLiteral("take")), QStringLiteral("t..e"));
    QCOMPARE(DevedaHexGridStack::hiddenLettersForm(QStringLiteral("up")), QStringLiteral("u."));
    QCOMPARE(DevedaHexGridStack::hiddenLettersForm(QStringLiteral("a")), QStringLiteral("a"));
}

void TestBoardModel::bonusTiles()
{
    DevedaHexGridStack board(5, 5, RandomSource::seeded(3));
    // No value means that no bonus tile was ever placed. After removal the list exists but is
    // empty, so callers must handle both.
    QVERIFY(!board.placedBonusTiles());
    QVERIFY(!board.checkAllAvailableBonusTilesForAdjacency());

    const std::optional<QPoint> cell = board.addBonusTile(kBonus);
    QVERIFY(cell);
    QCOMPARE(*board.placedBonusTiles(), Path{*cell});
    QCOMPARE(board.getLetter(cell->x(), cell->y()), kBonus);
    // Alone on the board, it is stranded; with a word beside it, it is not.
    QCOMPARE(*board.checkAllAvailableBonusTilesForAdjacency(), Path{*cell});
    QPoint beside;
    for (const QPoint &n : board.getAdjacency(cell->x(), cell->y()))
        if (board.coordStatus(n.x(), n.y()))
            beside = n;
    // A bonus tile is no help to another one: side by side, both count as stranded. This one was
    // laid with pushLetter(), so the check goes by what lies on the board.
    board.pushLetter(kBonus, beside.x(), beside.y());
    QCOMPARE(board.checkAllAvailableBonusTilesForAdjacency()->size(), 2);
    // The word covers the second bonus tile, and only the top text counts. The first tile now has
    // a word beside it and must leave the list.
    board.pushLetter(QStringLiteral("on"), beside.x(), beside.y());
    QVERIFY(board.checkAllAvailableBonusTilesForAdjacency().value_or(Path{}) .size() <= 1);
    QVERIFY(!board.checkAllAvailableBonusTilesForAdjacency()
                 || !board.checkAllAvailableBonusTilesForAdjacency()->contains(*cell));

    board.removeAllBonusTiles();
    QVERIFY(board.getCell(cell->x(), cell->y()).isEmpty());
    QVERIFY(board.placedBonusTiles()->isEmpty());

    // On a full board zero tiles fit and one does not. Both ways of adding must refuse and change
    // nothing: no place is recorded, and each stack still holds just its one tile.
    DevedaHexGridStack full;
    fillAll(full);
    QVERIFY(full.enoughCellsForAllBonusTiles(0));
    QVERIFY(!full.enoughCellsForAllBonusTiles(1));
    QVERIFY(!full.addBonusTileToRandomPosition(kBonus));
    QVERIFY(!full.addBonusTile(kBonus));
    QVERIFY(full.placedBonusTiles()->isEmpty());
    for (const QPoint &c : validCells(full))
        QCOMPARE(full.getCell(c.x(), c.y()).size(), 1);
    // Of the 19 cells at most the neighbour is still covered, so 18 tiles fit, while 20 is more
    // than the board has.
    QVERIFY(board.enoughCellsForAllBonusTiles(18));
    QVERIFY(!board.enoughCellsForAllBonusTiles(20));
}

void TestBoardModel::cellsNextToTiles()
{
    DevedaHexGridStack board(5, 5, RandomSource::seeded(11));
    QVERIFY(board.getAllAdjacentTilesToLastWord().isEmpty());
    board.pushLetter(QStringLiteral("x"), 2, 0);
    // These are the neighbours of (2,0) in their usual order, without (0,0), which is not a cell.
    QCOMPARE(board.getAllAdjacentTilesToLastWord(), (Path{{4, 0}, {3, 1}, {1, 1}}));
    board.pushLetter(QStringLiteral("y"), 4, 0);
    // (4,0) is now taken and drops out. The neighbours of the new tile are added behind the old
    // ones: (6,0) and (5,1) are new, (2,0) is occupied and (3,1) is already listed.
    QCOMPARE(board.getAllAdjacentTilesToLastWord(), (Path{{3, 1}, {1, 1}, {6, 0}, {5, 1}}));

    // These calls take only positions, so the test lays the texts itself. The second one also
    // files its cell under key 2, yet the cell appears in the common list as well.
    board.addDistractingTile({3, 1});
    board.addDistractingTileForDuplicate({1, 1}, 2);
    board.pushLetter(QStringLiteral("d"), 3, 1);
    board.pushLetter(QStringLiteral("d"), 1, 1);
    QCOMPARE(board.placedDistractingTiles(), (Path{{3, 1}, {1, 1}}));
    QCOMPARE(board.distractiongTilesForDuplicates()->value(2), (Path{{1, 1}}));
    board.removeAllDistractingTiles();
    QVERIFY(board.getCell(3, 1).isEmpty() && board.getCell(1, 1).isEmpty());
    QVERIFY(board.placedDistractingTiles().isEmpty());

    // One draw proves little, as 26 of the 45 positions are not cells. Two hundred draws would
    // very likely hit one if the choice were not limited to valid cells.
    for (int i = 0; i < 200; ++i) {
        const QPoint p = board.getRandomAvailablePoint();
        QVERIFY(board.coordStatus(p.x(), p.y()));
    }
}

QTEST_GUILESS_MAIN(TestBoardModel)
#include "tst_boardmodel.moc"
