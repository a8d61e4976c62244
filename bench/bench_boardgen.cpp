// Board generation as a request makes it (up to fifty attempts, twelve terms
// from four sets of 25 phrasal verbs) and the full read of the path table.

#include "../tests/fixtures/PhrasalVerbFixture.h"
#include "commands/game/GenerateGridCommand.h"
#include "controller/GameController.h"
#include "FullPathTable.h"
#include "controller/ProfileDataManager.h"
#include "events/ChangeViewEvent.h"
#include "events/GridGeneratorEvent.h"
#include "model/Constants.h"
#include "model/PlayerProfile.h"
#include "model/QuizletTermSet.h"
#include "model/ScoreSet.h"
#include "platform/Clock.h"
#include "platform/Context.h"
#include "platform/LocalStore.h"
#include "resources/Paths.h"
#include "services/HexGridGenerator.h"
#include "services/HexPathManager.h"
#include "utils/EmbeddedDataUtil.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>

namespace {

// Both board benchmarks use this count: one passes it straight to the generator, the other puts it
// in the request's termcount.
constexpr int kTerms = 12;
constexpr int kLevel = 8;

QList<std::shared_ptr<QuizletTermSet>> phrasalVerbSets()
{
    QList<std::shared_ptr<QuizletTermSet>> sets;
    for (const auto &terms : PhrasalVerbFixture::sets()) {
        auto set = std::make_shared<QuizletTermSet>();
        for (const auto &t : terms)
            set->addWord(t.first, t.second);
        // One score of 2 for each term, so a set of 25 terms gets 25 scores. The parentheses
        // matter: braces would ask for a list holding the two numbers themselves.
        set->setScores(std::make_shared<ScoreSet>(QList<qint32>(terms.size(), 2)));
        sets << set;
    }
    return sets;
}

// Takes its own copy, since sorting reorders the samples. An even count yields the upper of the
// two middle values: with 20000 samples, index 10000 of the sorted list.
double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::ranges::sort(v);
    return v[v.size() / 2];
}

// The attempts of one request, as the command makes them, with the attempt
// count and the time of each request recorded. Argument 1 plays single
// letters, where the long paths of the table come into use.
void BM_BoardRequestAttempts(benchmark::State &state)
{
    const bool letters = state.range(0) == 1;
    // The setting lives in the process-wide profile, so it outlasts this function and is put to
    // false again after the loop for whatever runs next.
    ProfileDataManager::instance().currentProfile().settings().setUseSingleLetterModeForLandscape(letters);
    const auto sets = phrasalVerbSets();
    // The fixed seed repeats the same random sequence on every run. Asking for the path table here
    // also keeps its one-time read out of the timed loop.
    HexGridGenerator generator(RandomSource::seeded(1), fullPathTable());
    generator.setTermSets(sets);
    std::vector<double> micros;
    qint64 attempts = 0;
    qint64 failed = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        std::shared_ptr<DevedaHexGridStack> board;
        int made = 0;
        // Stops at the first board or at the cap. A board got on the third try counts 3 attempts;
        // a failed request counts the full cap.
        while (!board && made < HexGridGenerator::MAX_FULL_ATTEMPTS_TO_CREATE_GRID_COUNT) {
            board = generator.generateGrid(5, kTerms, kLevel, Constants::TRAIN_GAMEPLAY_MODE, !letters);
            ++made;
        }
        benchmark::DoNotOptimize(board);
        micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        attempts += made;
        failed += board ? 0 : 1;
    }
    state.counters["median_us"] = median(micros);
    // The divisor is the number of requests, failed ones included: two requests taking 1 and 3
    // attempts give 2.
    state.counters["attempts_per_board"] = double(attempts) / double(state.iterations());
    state.counters["failed_requests"] = double(failed);
    state.counters["failure_rate"] = double(failed) / double(state.iterations());
    ProfileDataManager::instance().currentProfile().settings().setUseSingleLetterModeForLandscape(false);
}
// With the iteration count fixed as well as the seed, the counters cover the same number of
// requests on each run, however fast the machine is.
BENCHMARK(BM_BoardRequestAttempts)->Arg(0)->Iterations(20000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BoardRequestAttempts)->Arg(1)->Iterations(2000)->Unit(benchmark::kMicrosecond);

// The whole command on the bus, from the request to the view change.
void BM_GenerateGridCommand(benchmark::State &state)
{
    const auto sets = phrasalVerbSets();
    Context context;
    Clock clock;
    GameController controller(clock);
    HexGridGenerator generator(RandomSource::seeded(2), fullPathTable());
    context.injector().mapValue(controller);
    context.injector().mapValue(generator);
    context.commandMap().mapEvent<GenerateGridCommand>(GridGeneratorEvent::GENERATE_GRID);
    qint64 failed = 0;
    // A request counts as failed when a view pop is dispatched, so the rate below relies on one
    // such event for each failure.
    context.eventDispatcher().addEventListener(ChangeViewEvent::POP_VIEW, [&](Event &) { ++failed; });
    std::vector<double> micros;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        GridGeneratorEvent request(GridGeneratorEvent::GENERATE_GRID);
        request.termsets = sets;
        request.termcount = kTerms;
        // The sample ends when the dispatch returns. The clock is never advanced here, so work
        // waiting for a tick of it stays out of the figure.
        context.eventDispatcher().dispatchEvent(request);
        micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["median_us"] = median(micros);
    state.counters["failure_rate"] = double(failed) / double(state.iterations());
}
BENCHMARK(BM_GenerateGridCommand)->Iterations(5000)->Unit(benchmark::kMicrosecond);

// Every record of the embedded table, parsed tick by tick on a hand clock.
void BM_ReadPathTable(benchmark::State &state)
{
    // Fetched once before the loop, so that the timing covers the parsing and not the fetching of
    // the bytes.
    const QByteArray bytes = EmbeddedDataUtil::getEmbeddedByteArray<Paths>(QStringLiteral("paths"));
    for (auto _ : state) {
        // A new clock and table for each pass make every read start from nothing; building and
        // destroying them is part of the time.
        Clock clock;
        HexPathManager table(clock);
        bool read = false;
        table.readPathData(bytes, [&] { read = true; });
        // Only the callback ends this loop, and the parsing moves on only as the clock is advanced
        // by hand.
        while (!read)
            clock.advance(150);
        benchmark::DoNotOptimize(table.getPathsOfSize(19));
    }
    state.counters["asset_bytes"] = double(bytes.size());
}
// CPU time is taken for the whole process, not just the main thread.
BENCHMARK(BM_ReadPathTable)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Never touch the player's own stores.
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir dir;
    // Must come before the benchmarks run, as they use the profile. The directory is deleted when
    // main returns, so it outlives them all.
    LocalStore::setDatabasePath(dir.filePath(QStringLiteral("stores.sqlite")));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
