// Cold start of the game to its first screen beside a bare Qt window, both as
// fresh processes on the offscreen platform, each on an empty profile: the
// time from the spawn to the process's report of its first screen, and the
// resident memory it reports at that moment.
//
// "…PaintedOnX" is what a player sees: the real binary on X (run this under
// Xvfb, or on a desktop), from the spawn to the first screen painted, beside
// a bare window painted and a bare window composed through GL (a hidden
// QOpenGLWidget, as the game holds for its board): the floor for a window
// like the game's. The time the splash stays on for its minimum display time
// is set aside; what the X server and the compositor do after the flush is
// left out.
#include "BenchMain.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <vector>

namespace {

struct Start {
    double wallMs = 0;
    double residentKb = 0;
};

// From the spawn to the moment the process reports `line`, read as the line
// arrives (the process's exit is not part of the figure); a painted screen's
// figure leaves out the time the splash stayed on past the game's readiness.
Start startOnce(const QString &program, const QStringList &arguments, const QString &homeDir = {},
                const QString &platform = QStringLiteral("offscreen"),
                const QString &line = QStringLiteral("first screen"))
{
    QTemporaryDir fresh;
    const QString home = homeDir.isEmpty() ? fresh.path() : homeDir;
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("*=false"));
    process.setProcessEnvironment(env);
    QElapsedTimer timer;
    QString out;
    Start start;
    timer.start();
    process.start(program, arguments);
    while (process.state() != QProcess::NotRunning || process.bytesAvailable()) {
        process.waitForReadyRead(100);
        out += QString::fromUtf8(process.readAllStandardOutput());
        if (start.wallMs == 0 && out.contains(line))
            start.wallMs = double(timer.nsecsElapsed()) / 1e6;
        if (timer.elapsed() > 60000)
            break;
    }
    process.waitForFinished(60000);
    const auto match = QRegularExpression(QStringLiteral("(\\d+) kB resident")).match(out);
    start.residentKb = match.hasMatch() ? match.captured(1).toDouble() : 0;
    // The splash leaves after the first screen opens, before it is painted.
    const auto held = QRegularExpression(QStringLiteral("splash held (\\d+) ms")).match(out);
    if (held.hasMatch() && line.endsWith(QLatin1String("painted")))
        start.wallMs -= held.captured(1).toDouble();
    return start;
}

QString buildDir() { return QCoreApplication::applicationDirPath() + QStringLiteral("/.."); }

void run(benchmark::State &state, const QString &program, const QStringList &arguments, const QString &home = {})
{
    double resident = 0;
    for (auto _ : state) {
        const Start start = startOnce(program, arguments, home);
        state.SetIterationTime(start.wallMs / 1000.0);
        resident = std::max(resident, start.residentKb);
    }
    state.counters["resident_kB"] = resident;
}

void BM_BareWindowColdStart(benchmark::State &state)
{
    run(state, buildDir() + QStringLiteral("/bench/bench_bare_window"), {});
}

void BM_GameColdStartToFirstScreen(benchmark::State &state)
{
    run(state, buildDir() + QStringLiteral("/tallow-rise"), {QStringLiteral("--quit-at-first-screen")});
}

// A later start: the profile and the saved sets are already on disk.
void BM_GameColdStartWithSavedProfile(benchmark::State &state)
{
    QTemporaryDir home;
    const QString game = buildDir() + QStringLiteral("/tallow-rise");
    const QStringList arguments{QStringLiteral("--quit-at-first-screen")};
    startOnce(game, arguments, home.path());
    run(state, game, arguments, home.path());
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The bare window and the game started in turn, so both meet the machine in
// the same state; the counters give the medians and their ratios. The game
// may be another build (TALLOW_GAME=path), to set an older build beside it.
void alternate(benchmark::State &state, bool laterStart)
{
    const QString bare = buildDir() + QStringLiteral("/bench/bench_bare_window");
    const QString game = qEnvironmentVariable("TALLOW_GAME", buildDir() + QStringLiteral("/tallow-rise"));
    const QStringList arguments{QStringLiteral("--quit-at-first-screen")};
    QTemporaryDir home;
    if (laterStart)
        startOnce(game, arguments, home.path());
    std::vector<double> bareMs, gameMs, bareKb, gameKb;
    for (auto _ : state) {
        const Start b = startOnce(bare, {});
        const Start g = laterStart ? startOnce(game, arguments, home.path()) : startOnce(game, arguments);
        bareMs.push_back(b.wallMs);
        gameMs.push_back(g.wallMs);
        bareKb.push_back(b.residentKb);
        gameKb.push_back(g.residentKb);
        state.SetIterationTime(g.wallMs / 1000.0);
    }
    state.counters["bare_ms"] = median(bareMs);
    state.counters["game_ms"] = median(gameMs);
    state.counters["time_ratio"] = median(gameMs) / median(bareMs);
    state.counters["bare_kB"] = median(bareKb);
    state.counters["game_kB"] = median(gameKb);
    state.counters["memory_ratio"] = median(gameKb) / median(bareKb);
}

// The three started in turn on X, a first start each; the counters give the
// medians and the game's ratio to the GL floor.
void BM_FirstScreenPaintedOnX(benchmark::State &state)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        state.SkipWithError("needs an X server: run under xvfb-run");
        return;
    }
    const QString x = QStringLiteral("xcb");
    const QString painted = QStringLiteral("first screen painted");
    const QString bare = buildDir() + QStringLiteral("/bench/bench_bare_window");
    const QString game = qEnvironmentVariable("TALLOW_GAME", buildDir() + QStringLiteral("/tallow-rise"));
    std::vector<double> bareMs, glMs, gameMs;
    for (auto _ : state) {
        bareMs.push_back(startOnce(bare, {QStringLiteral("--painted")}, {}, x, painted).wallMs);
        glMs.push_back(startOnce(bare, {QStringLiteral("--painted"), QStringLiteral("--hidden-gl")}, {}, x, painted).wallMs);
        gameMs.push_back(startOnce(game, {QStringLiteral("--quit-at-first-screen")}, {}, x, painted).wallMs);
        state.SetIterationTime(gameMs.back() / 1000.0);
    }
    state.counters["bare_ms"] = median(bareMs);
    state.counters["gl_floor_ms"] = median(glMs);
    state.counters["game_ms"] = median(gameMs);
    state.counters["ratio_to_floor"] = median(gameMs) / median(glMs);
}

void BM_FirstStartBesideBareWindow(benchmark::State &state) { alternate(state, false); }
void BM_LaterStartBesideBareWindow(benchmark::State &state) { alternate(state, true); }

} // namespace

BENCHMARK(BM_FirstScreenPaintedOnX)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_FirstStartBesideBareWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_LaterStartBesideBareWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_BareWindowColdStart)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_GameColdStartToFirstScreen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_GameColdStartWithSavedProfile)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

int main(int argc, char **argv)
{
    return runBenchmarks(argc, argv);
}
