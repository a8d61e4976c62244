// Cold start of the game to its first screen beside a bare Qt window, both as
// fresh processes on the offscreen platform, each on an empty profile.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

struct Start {
    double wallMs = 0;
    double residentKb = 0;
};

Start startOnce(const QString &program, const QStringList &arguments)
{
    QTemporaryDir home;
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.path() + QStringLiteral("/data"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/config"));
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("*=false"));
    process.setProcessEnvironment(env);
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    process.waitForFinished(60000);
    Start start;
    start.wallMs = double(timer.nsecsElapsed()) / 1e6;
    const QString out = QString::fromUtf8(process.readAllStandardOutput());
    const auto match = QRegularExpression(QStringLiteral("(\\d+) kB resident")).match(out);
    start.residentKb = match.hasMatch() ? match.captured(1).toDouble() : 0;
    return start;
}

QString buildDir() { return QCoreApplication::applicationDirPath() + QStringLiteral("/.."); }

void run(benchmark::State &state, const QString &program, const QStringList &arguments)
{
    double resident = 0;
    for (auto _ : state) {
        const Start start = startOnce(program, arguments);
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

} // namespace

BENCHMARK(BM_BareWindowColdStart)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_GameColdStartToFirstScreen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
