// The embedded fonts' registration at start-up, in fresh processes (the
// font database fills once per process): the game's way beside the earlier
// one, which asked the database whether the family had arrived and so made
// it read every font installed on the system. On the offscreen platform,
// with fontconfig. "…ThenFirstText" adds the first text measured in the
// tiles' font, which fills the database in either way: the start-up's
// whole cost of fonts. Leaves out drawing the glyphs.
#include "app/ApplicationFonts.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QProcess>
#include <cstdio>
#include <cstring>

namespace {

const char *const CHILD = "--child=";

// The child's figures: the registration, and the registration with the first text.
struct Figures {
    double registration = 0;
    double withFirstText = 0;
};

Figures registerInChild(const char *way)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(CHILD) + QLatin1String(way)});
    child.waitForFinished(30000);
    const QList<QByteArray> figures = child.readAllStandardOutput().trimmed().split(' ');
    return {figures.value(0).toDouble(), figures.value(1).toDouble()};
}

void run(benchmark::State &state, const char *way, bool firstText)
{
    for (auto _ : state) {
        const Figures figures = registerInChild(way);
        state.SetIterationTime((firstText ? figures.withFirstText : figures.registration) / 1000.0);
    }
}

void BM_EmbeddedFonts(benchmark::State &state) { run(state, "game", false); }
void BM_EmbeddedFontsAskingTheDatabase(benchmark::State &state) { run(state, "database", false); }
void BM_EmbeddedFontsThenFirstText(benchmark::State &state) { run(state, "game", true); }
void BM_EmbeddedFontsAskingTheDatabaseThenFirstText(benchmark::State &state) { run(state, "database", true); }

int child(int argc, char **argv, const char *way)
{
    QGuiApplication app(argc, argv);
    QElapsedTimer timer;
    timer.start();
    if (std::strcmp(way, "game") == 0) {
        ApplicationFonts::load();
    } else {
        for (const QString &face : QDir(QStringLiteral(":/fonts")).entryList({QStringLiteral("*.ttf")}))
            QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/") + face);
        QFontDatabase::hasFamily(ApplicationFonts::SANS_FAMILY);
    }
    const double registration = double(timer.nsecsElapsed()) / 1e6;
    QFontMetricsF(QFont(ApplicationFonts::ARIAL)).horizontalAdvance(QStringLiteral("Tallow Rise"));
    std::printf("%f %f\n", registration, double(timer.nsecsElapsed()) / 1e6);
    return 0;
}

} // namespace

BENCHMARK(BM_EmbeddedFonts)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_EmbeddedFontsAskingTheDatabase)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_EmbeddedFontsThenFirstText)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_EmbeddedFontsAskingTheDatabaseThenFirstText)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

int main(int argc, char **argv)
{
    if (argc == 2 && std::strncmp(argv[1], CHILD, std::strlen(CHILD)) == 0)
        return child(argc, argv, argv[1] + std::strlen(CHILD));
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
