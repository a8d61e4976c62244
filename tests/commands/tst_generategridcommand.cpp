/*
 * Drives GenerateGridCommand through a real event dispatcher and looks at the navigation event
 * that comes out. A test prepares a path table and a term set, then request() wires up a fresh
 * context, dispatches GENERATE_GRID and returns what it heard. A board that could be built leads
 * to a CHANGE_VIEW carrying it, a failure to a POP_VIEW. How much of the table has been read
 * depends on how far the test has advanced the table's clock before asking.
 */
#include "commands/game/GenerateGridCommand.h"
#include "controller/GameController.h"
#include "controller/ProfileDataManager.h"
#include "events/ChangeViewEvent.h"
#include "events/GridGeneratorEvent.h"
#include "events/PopViewEvent.h"
#include "model/Constants.h"
#include "model/DevedaHexGridStack.h"
#include "model/QuizletTermSet.h"
#include "model/ScoreSet.h"
#include "platform/Clock.h"
#include "platform/Context.h"
#include "resources/Paths.h"
#include "services/HexGridGenerator.h"
#include "services/HexPathManager.h"
#include "support/TestSupport.h"
#include "utils/EmbeddedDataUtil.h"

#include <QtTest>

namespace {

// Gives the set one rating of 2 per term, so ratings and words have the same count.
std::shared_ptr<QuizletTermSet> makeSet(const QStringList &terms)
{
    auto set = std::make_shared<QuizletTermSet>();
    for (const QString &term : terms)
        set->addWord(term, QStringLiteral("meaning of ") + term);
    set->setScores(std::make_shared<ScoreSet>(QList<qint32>(terms.size(), 2)));
    return set;
}

// What a navigation event asked for, copied out so that it outlives the event and the context. If
// no event was heard, type stays empty and popViews stays -1, which differs from a genuine request
// to pop 0 views.
struct Navigation {
    QString type;
    QString viewName;
    int popViews = -1;
    bool popToFirstView = false;
    std::shared_ptr<DevedaHexGridStack> board;
};

} // namespace

class TestGenerateGridCommand : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void boardOpensTheIntro_data();
    void boardOpensTheIntro();
    void failedRequestReturnsHome();
    void tableStillBeingRead();

private:
    Navigation request(HexPathManager &table, const QList<std::shared_ptr<QuizletTermSet>> &sets, int count);

    std::unique_ptr<TemporaryProfile> m_profile;
    Clock m_clock;
};

void TestGenerateGridCommand::init()
{
    m_profile = std::make_unique<TemporaryProfile>();
    ProfileDataManager::resetForTests();
}

void TestGenerateGridCommand::cleanup()
{
    // The manager is reset while the temporary profile still exists; the profile goes last.
    ProfileDataManager::resetForTests();
    m_profile.reset();
}

// Sends one request and returns the last navigation event heard. Context, controller and generator
// are new for each call, while the table belongs to the caller, so several calls can follow one
// table as it fills.
Navigation TestGenerateGridCommand::request(HexPathManager &table, const QList<std::shared_ptr<QuizletTermSet>> &sets,
                                            int count)
{
    Context context;
    GameController controller(m_clock);
    // The fixed seed makes the generated boards repeatable from run to run.
    HexGridGenerator generator(RandomSource::seeded(21), table);
    context.injector().mapValue(controller);
    context.injector().mapValue(generator);
    context.commandMap().mapEvent<GenerateGridCommand>(GridGeneratorEvent::GENERATE_GRID);

    Navigation seen;
    auto record = [&](Event &e) {
        // The cast is unchecked: record may only be registered for event types that are dispatched
        // as ChangeViewEvent.
        auto &change = static_cast<ChangeViewEvent &>(e);
        seen.type = e.type();
        seen.viewName = change.viewName;
        seen.popViews = change.popViewsNumberBeforeChange;
        seen.popToFirstView = change.popToFirstView;
        // Yields a null pointer when the event carries no board, which is what the failure test
        // looks for.
        seen.board = change.data.value<std::shared_ptr<DevedaHexGridStack>>();
    };
    context.eventDispatcher().addEventListener(ChangeViewEvent::CHANGE_VIEW, record);
    context.eventDispatcher().addEventListener(ChangeViewEvent::POP_VIEW, record);

    GridGeneratorEvent generate(GridGeneratorEvent::GENERATE_GRID);
    generate.termsets = sets;
    generate.termcount = count;
    // The result is read straight after this call, so the command has to answer during the
    // dispatch; a later answer would be missed.
    context.eventDispatcher().dispatchEvent(generate);
    return seen;
}

void TestGenerateGridCommand::boardOpensTheIntro_data()
{
    QTest::addColumn<bool>("singleLetters");
    QTest::newRow("phrases") << false;
    QTest::newRow("single letters") << true;
}

void TestGenerateGridCommand::boardOpensTheIntro()
{
    QFETCH(bool, singleLetters);
    ProfileDataManager::instance().currentProfile().settings().setUseSingleLetterModeForLandscape(singleLetters);
    Clock clock;
    HexPathManager table(clock);
    table.readPathData(EmbeddedDataUtil::getEmbeddedByteArray<Paths>(QStringLiteral("paths")));
    // The table is read in steps as its clock ticks; ten steps of 150 are run before the board is
    // requested.
    clock.advance(150 * 10);

    const Navigation seen = request(table, {makeSet({"give up", "put off", "carry on", "set up", "look into"})}, 4);
    QCOMPARE(seen.type, ChangeViewEvent::CHANGE_VIEW);
    QCOMPARE(seen.viewName, QStringLiteral("GameIntroState"));
    QCOMPARE(seen.popViews, 1);
    QVERIFY(seen.board);
    QCOMPARE(seen.board->placedPaths().size(), 4);
    // Letter tiles when the single-letter option is on, word tiles otherwise.
    const PlacedWord &next = seen.board->placedPaths().first();
    // "give up" takes 6 tiles in single-letter mode, with the space dropped, and 2 in word mode.
    // The term is copied first because remove() changes the string in place.
    const int tiles = singleLetters ? int(QString(next.word()->term()).remove(QLatin1Char(' ')).size())
                                    : int(next.word()->term().split(' ').size());
    QCOMPARE(next.path().size(), tiles);
}

void TestGenerateGridCommand::failedRequestReturnsHome()
{
    Clock clock;
    HexPathManager table(clock);
    table.readPathData(EmbeddedDataUtil::getEmbeddedByteArray<Paths>(QStringLiteral("paths")));
    clock.advance(150 * 10);

    // Five terms are requested from a set of four, so no board can be made even though the table
    // has been read as far as in the successful case.
    const Navigation seen = request(table, {makeSet({"give up", "put off", "carry on", "set up"})}, 5);
    QCOMPARE(seen.type, ChangeViewEvent::POP_VIEW);
    QVERIFY(seen.popToFirstView);
    QCOMPARE(seen.popViews, 0);
    QVERIFY(!seen.board);
}

void TestGenerateGridCommand::tableStillBeingRead()
{
    Clock clock;
    HexPathManager table(clock);
    table.readPathData(EmbeddedDataUtil::getEmbeddedByteArray<Paths>(QStringLiteral("paths")));
    const auto phrases = makeSet({"give up", "put off", "carry on"});

    // The clock has not moved yet, so the two-cell paths these two-word phrases need are not
    // there.
    QCOMPARE(request(table, {phrases}, 3).type, ChangeViewEvent::POP_VIEW);
    // One-word phrases need no table.
    QCOMPARE(request(table, {makeSet({"go", "sit", "run"})}, 3).type, ChangeViewEvent::CHANGE_VIEW);
    // The first tick brings the lengths of one and two cells.
    clock.advance(150);
    // The same phrases that failed above now succeed, with only the table's progress changed.
    QCOMPARE(request(table, {phrases}, 3).type, ChangeViewEvent::CHANGE_VIEW);
}

// Runs with a QCoreApplication, so no widget may be created in these tests.
QTEST_GUILESS_MAIN(TestGenerateGridCommand)
#include "tst_generategridcommand.moc"
