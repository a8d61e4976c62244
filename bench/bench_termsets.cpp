#include "FullPathTable.h"
#include "controller/ProfileDataManager.h"
#include "controller/TermsetDataManager.h"
#include "model/Settings.h"
#include "model/Constants.h"
#include "model/DevedaHexGridStack.h"
#include "platform/Clock.h"
#include "platform/LocalStore.h"
#include "resources/Paths.h"
#include "services/HexGridGenerator.h"
#include "services/HexPathManager.h"
#include "utils/EmbeddedDataUtil.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <malloc.h>
#include <cstdio>
#include <memory>
#include <vector>
#include <benchmark/benchmark.h>

namespace {

constexpr int SET_COUNT = 100;
constexpr int TERMS_PER_SET = 500;

// A long-time player's saved sets: 100 sets of 500 phrasal verbs with
// definitions and picture addresses, and their ratings in the profile.
QString listTerm(int t) { return QStringLiteral("Look (up) to, someone %1!").arg(t); }

// 500 different two-word phrasal verbs, as a board can hold them.
QString playableTerm(int t)
{
    static const QStringList verbs{"look", "give", "turn", "put", "carry", "set", "bring", "run", "take", "come",
                                   "go", "get", "make", "break", "hold", "keep", "call", "cut", "pick", "pull"};
    static const QStringList particles{"up", "down", "off", "on", "out", "in", "over", "back", "away", "about",
                                       "through", "along", "around", "apart", "ahead", "aside", "by", "forward",
                                       "into", "together", "under", "across", "behind", "past", "round"};
    return verbs[t % verbs.size()] + QLatin1Char(' ') + particles[t / verbs.size() % particles.size()];
}

std::shared_ptr<QuizletTermSet> makeSet(qint32 id, QString (*term)(int) = listTerm)
{
    auto header = std::make_shared<QuizletSetData>();
    header->setId(id);
    header->setName(QStringLiteral("Phrasal verbs, part %1").arg(id));
    header->setDescription(QStringLiteral("Everyday phrasal verbs with their meanings"));
    header->setTerm_count(TERMS_PER_SET);
    auto set = std::make_shared<QuizletTermSet>(header);
    for (int t = 0; t < TERMS_PER_SET; ++t)
        set->addWord(term(t), QStringLiteral("to admire and respect someone, number %1 of the set").arg(t),
                     t % 3 ? QString() : QStringLiteral("https://pictures.example/%1/%2.png").arg(id).arg(t));
    set->initializeScores();
    ProfileDataManager::instance().currentProfile().addScore(set->quizletID(), set->quizletScores());
    return set;
}

void saveSets(QString (*term)(int) = listTerm, int count = SET_COUNT)
{
    TermsetDataManager &store = TermsetDataManager::getInstance();
    for (qint32 s = 0; s < count; ++s)
        store.cacheTermSet(makeSet(1000 + s, term));
    ProfileDataManager::instance().save();
    store.saveCache();
}

// Start-up's reading of the store: open it and restore every set with its
// tile texts and its ratings from the (already loaded) profile.
void BM_LoadCachedTermSets(benchmark::State &state)
{
    QTemporaryDir dir;
    LocalStore::setDatabasePath(dir.filePath(QStringLiteral("stores.sqlite")));
    ProfileDataManager::resetForTests();
    TermsetDataManager::resetForTests();
    saveSets();
    ProfileDataManager::resetForTests();
    ProfileDataManager::instance().load();
    ProfileDataManager::instance().currentProfile();
    // Each load gets a manager of its own, as at a fresh start; they are all
    // dropped after the runs, so no teardown's clean-up falls into a load.
    std::vector<std::unique_ptr<TermsetDataManager>> loaded;
    for (auto _ : state) {
        auto store = std::make_unique<TermsetDataManager>();
        store->loadCachedTermSets();
        if (store->cachedTermsetCount() != SET_COUNT)
            state.SkipWithError("sets not read back");
        loaded.push_back(std::move(store));
    }
    loaded.clear();
    TermsetDataManager::resetForTests();
    ProfileDataManager::resetForTests();
    LocalStore::setDatabasePath(QString());
}
BENCHMARK(BM_LoadCachedTermSets)->Unit(benchmark::kMillisecond)->Iterations(8);

// The save at every quit and after each download, when no saved set changed.
void BM_SaveCacheWithoutChange(benchmark::State &state)
{
    QTemporaryDir dir;
    LocalStore::setDatabasePath(dir.filePath(QStringLiteral("stores.sqlite")));
    ProfileDataManager::resetForTests();
    TermsetDataManager::resetForTests();
    saveSets();
    TermsetDataManager::resetForTests();
    TermsetDataManager::getInstance().loadCachedTermSets();
    for (auto _ : state)
        TermsetDataManager::getInstance().saveCache();
    TermsetDataManager::resetForTests();
    ProfileDataManager::resetForTests();
    LocalStore::setDatabasePath(QString());
}
BENCHMARK(BM_SaveCacheWithoutChange)->Unit(benchmark::kMillisecond)->Iterations(20);

// The UI thread's part of the save after a download adds one set to the
// range(0) sets saved before: the set goes into the map, then the store is
// saved. Making the set is left out, and so is the writing to the device
// where it runs beside the UI thread (each save starts with the last one done).
void BM_SaveAfterAddingOneSet(benchmark::State &state)
{
    QTemporaryDir dir;
    LocalStore::setDatabasePath(dir.filePath(QStringLiteral("stores.sqlite")));
    ProfileDataManager::resetForTests();
    TermsetDataManager::resetForTests();
    saveSets(listTerm, int(state.range(0)));
    TermsetDataManager::resetForTests();
    TermsetDataManager &store = TermsetDataManager::getInstance();
    store.loadCachedTermSets();
    qint32 id = 1000000;
    for (auto _ : state) {
        state.PauseTiming();
        const auto set = makeSet(id++);
        LocalStore::waitForWrites();
        state.ResumeTiming();
        store.cacheTermSet(set);
        store.saveCache();
    }
    LocalStore::finishWrites();
    TermsetDataManager::resetForTests();
    ProfileDataManager::resetForTests();
    LocalStore::setDatabasePath(QString());
}
BENCHMARK(BM_SaveAfterAddingOneSet)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(10);

// The stores' part of the game's exit: the profile changed since its last
// save (as the launch count does at every start) and ten sets are saved; the
// quit saves both stores and closes them, and the last save must be on the
// device before the process may end. The window's own tear-down is left out
// (bench_exit has the whole exit), and so are the writes before the quit.
void BM_StoresAtExit(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        LocalStore::setDatabasePath(dir.filePath(QStringLiteral("stores.sqlite")));
        ProfileDataManager::resetForTests();
        TermsetDataManager::resetForTests();
        saveSets(listTerm, 10);
        LocalStore::waitForWrites();
        ProfileDataManager::instance().currentProfile().settings().setApplicationLaunchCount(2);
        state.ResumeTiming();
        ProfileDataManager::instance().save();
        TermsetDataManager::getInstance().saveCache();
        TermsetDataManager::resetForTests();
        ProfileDataManager::resetForTests();
        state.PauseTiming();
        LocalStore::setDatabasePath(QString());
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StoresAtExit)->Unit(benchmark::kMillisecond)->Iterations(10);

// A game's first board from a saved set not used yet in this run: its
// entries are read then, and the board is made as a request makes it.
void BM_FirstBoardFromAnUnusedSet(benchmark::State &state)
{
    QTemporaryDir dir;
    LocalStore::setDatabasePath(dir.filePath(QStringLiteral("stores.sqlite")));
    ProfileDataManager::resetForTests();
    TermsetDataManager::resetForTests();
    saveSets(playableTerm);
    HexGridGenerator generator(RandomSource::seeded(3), fullPathTable());
    std::vector<std::unique_ptr<TermsetDataManager>> loaded;
    int made = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto store = std::make_unique<TermsetDataManager>();
        store->loadCachedTermSets();
        const auto set = store->cachedTermSets().getEntry(1000 + int(loaded.size()) % SET_COUNT);
        state.ResumeTiming();
        generator.setTermSets({set});
        std::shared_ptr<DevedaHexGridStack> board;
        for (int attempt = 0; !board && attempt < HexGridGenerator::MAX_FULL_ATTEMPTS_TO_CREATE_GRID_COUNT; ++attempt)
            board = generator.generateGrid(5, 12, 8, Constants::TRAIN_GAMEPLAY_MODE, true);
        made += board ? 1 : 0;
        state.PauseTiming();
        loaded.push_back(std::move(store));
        state.ResumeTiming();
    }
    state.counters["boards_made"] = made;
    loaded.clear();
    TermsetDataManager::resetForTests();
    ProfileDataManager::resetForTests();
    LocalStore::setDatabasePath(QString());
}
BENCHMARK(BM_FirstBoardFromAnUnusedSet)->Unit(benchmark::kMillisecond)->Iterations(8);

const char *const LOAD_ONCE = "--load-once";

// As at start-up, in a process of its own: the profile is read, then the
// saved sets; prints the time and the heap the sets' load took.
int loadOnce(const QString &databasePath)
{
    LocalStore::setDatabasePath(databasePath);
    ProfileDataManager::instance().currentProfile();
    const size_t heapBefore = mallinfo2().uordblks;
    QElapsedTimer timer;
    timer.start();
    TermsetDataManager::getInstance().loadCachedTermSets();
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    const size_t heap = mallinfo2().uordblks - heapBefore;
    std::printf("loaded %d sets: %.2f ms, %zu kB heap\n", TermsetDataManager::getInstance().cachedTermsetCount(), ms,
                heap / 1024);
    std::fflush(stdout);
    std::_Exit(0); // the figure is taken; tearing the sets down is no part of it
}

// Start-up's load of range(0) saved sets in a fresh process, as the process
// itself times it: the process's start, the profile's read and the tear-down
// are left out.
void BM_LoadInAFreshProcess(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("stores.sqlite"));
    LocalStore::setDatabasePath(path);
    ProfileDataManager::resetForTests();
    TermsetDataManager::resetForTests();
    const int count = int(state.range(0));
    saveSets(listTerm, count);
    TermsetDataManager::resetForTests();
    ProfileDataManager::resetForTests();
    LocalStore::setDatabasePath(QString());
    double heapKb = 0;
    for (auto _ : state) {
        QProcess process;
        process.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(LOAD_ONCE), path});
        process.waitForFinished(60000);
        const QString out = QString::fromUtf8(process.readAllStandardOutput());
        const auto match = QRegularExpression(QStringLiteral("([\\d.]+) ms, (\\d+) kB heap")).match(out);
        if (!match.hasMatch() || !out.contains(QStringLiteral("loaded %1 sets").arg(count))) {
            state.SkipWithError("the fresh process did not load the sets");
            return;
        }
        state.SetIterationTime(match.captured(1).toDouble() / 1000);
        heapKb = match.captured(2).toDouble();
    }
    state.counters["heap_kB"] = heapKb;
}
BENCHMARK(BM_LoadInAFreshProcess)->Arg(10)->Arg(100)->Arg(1000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(8);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("tallow.*.info=false"));
    if (argc == 3 && qstrcmp(argv[1], LOAD_ONCE) == 0)
        return loadOnce(QString::fromLocal8Bit(argv[2]));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
