#include "BenchMain.h"
#include "controller/DeviceLanguage.h"
#include "controller/TtsSpeaker.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// The first spoken cue of a process: the engine is made on this call.
void BM_FirstSpokenCue(benchmark::State &state)
{
    DeviceLanguage language;
    for (auto _ : state) {
        state.PauseTiming();
        auto speaker = std::make_unique<TtsSpeaker>(language);
        state.ResumeTiming();
        speaker->speak(QStringLiteral("look up to"), QStringLiteral("en"));
        // Closing the engine is not part of the cue.
        state.PauseTiming();
        QCoreApplication::processEvents();
        speaker.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstSpokenCue)->Unit(benchmark::kMillisecond)->Iterations(20);

// A later cue, the engine already up: what the first cue is compared with.
void BM_LaterSpokenCue(benchmark::State &state)
{
    DeviceLanguage language;
    TtsSpeaker speaker(language);
    speaker.speak(QStringLiteral("look up to"), QStringLiteral("en"));
    for (auto _ : state) {
        speaker.speak(QStringLiteral("give in"), QStringLiteral("en"));
        // Let the engine take in the cue, as the game's event loop does.
        state.PauseTiming();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LaterSpokenCue)->Unit(benchmark::kMillisecond)->Iterations(50);

} // namespace

int main(int argc, char **argv)
{
    return runBenchmarks(argc, argv);
}
