// The game's exit beside a bare Qt window's, both as fresh processes on the
// offscreen platform on an empty profile (the game's first start): the time
// from the quit request, which each process announces with its last
// first-screen line right before it quits, to the end of the process. It takes in the
// game's saving of its stores at the quit; the start-up is left out, and so is
// the reading of the line (the same for both).
#include "BenchMain.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <vector>

namespace {

double quitToExitMs(const QString &program, const QStringList &arguments, const QByteArray &lastLine)
{
    QTemporaryDir home;
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.path() + QStringLiteral("/data"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/config"));
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("*=false"));
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    QElapsedTimer sinceQuit;
    QByteArray out;
    while (!out.contains(lastLine) && process.state() != QProcess::NotRunning) {
        process.waitForReadyRead(100);
        out += process.readAllStandardOutput();
    }
    sinceQuit.start();
    process.waitForFinished(60000);
    return out.contains(lastLine) ? double(sinceQuit.nsecsElapsed()) / 1e6 : -1;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The two in turn, so both meet the machine in the same state. The game may
// be another build (TALLOW_GAME=path), to set an older build beside it.
void BM_FirstStartExitBesideBareWindow(benchmark::State &state)
{
    const QString build = QCoreApplication::applicationDirPath() + QStringLiteral("/..");
    const QString bare = build + QStringLiteral("/bench/bench_bare_window");
    const QString game = qEnvironmentVariable("TALLOW_GAME", build + QStringLiteral("/tallow-rise"));
    std::vector<double> bareMs, gameMs;
    for (auto _ : state) {
        bareMs.push_back(quitToExitMs(bare, {}, "first screen"));
        // The game quits once its first screen is painted.
        gameMs.push_back(quitToExitMs(game, {QStringLiteral("--quit-at-first-screen")}, "first screen painted"));
        if (bareMs.back() < 0 || gameMs.back() < 0) {
            state.SkipWithError("a process did not reach its first screen");
            return;
        }
        state.SetIterationTime(gameMs.back() / 1000.0);
    }
    state.counters["bare_ms"] = median(bareMs);
    state.counters["game_ms"] = median(gameMs);
}

} // namespace

BENCHMARK(BM_FirstStartExitBesideBareWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);

int main(int argc, char **argv)
{
    return runBenchmarks(argc, argv);
}
