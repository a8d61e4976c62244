// What the board costs the machine in real time on the real application at
// 1280×800: the whole process's CPU (every thread, the GL driver's own
// included) over 5 s of a Train round left idle, and of the round paused under
// the help pop-up; and the CPU of one drawn frame while a found term fades
// and its burst plays. Each runs on the GPU surface and on the raster one
// ("board/surface" setting). Run under Xvfb on xcb (QT_QPA_PLATFORM=xcb); the
// X server's own work and the compositor's are left out.
#include "BenchMain.h"
#include "controller/GameController.h"
#include "controller/ProfileDataManager.h"
#include "model/PlayerProfile.h"
#include "model/Settings.h"
#include "platform/AppSettings.h"
#include "platform/Clock.h"
#include "platform/scene/BoardGLSurface.h"
#include "support/GameDriver.h"
#include "support/TestSupport.h"
#include "views/BoardPaintCounter.h"
#include "views/GameView.h"
#include "views/board/ParticlesLayerSprite.h"
#include "views/components/itemrenderers/TermSetListView.h"

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTest>
#include <ctime>
#include <memory>

namespace {

enum Surface { Gpu, Raster };
enum Phase { Idle, PausedUnderHelp };

double processCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// A round in its play phase on the chosen surface, then left to real time:
// the UI clock follows it as in the game, and the board runs its own timer.
struct RealTimeRound : GameDriver
{
    explicit RealTimeRound(Surface surface) : GameDriver((choose(surface), Constants::TRAIN_GAMEPLAY_MODE)) {}

    static void choose(Surface surface)
    {
        ProfileDataManager::instance().currentProfile().settings().setMuteSounds(true);
        AppSettings::setOverride(QStringLiteral("board/surface"),
                                 surface == Gpu ? QStringLiteral("gpu") : QStringLiteral("raster"));
    }

    bool start()
    {
        if (!playFirstSets(2) || !reachPlayPhase())
            return false;
        realTime = std::make_unique<ClockDriver>(Clock::ui());
        realTime->start();
        QTest::qWait(1000);
        if (auto *surface = board()->findChild<BoardGLSurface *>())
            surfaceFrames = std::make_unique<BoardPaintCounter>(surface);
        boardFrames = std::make_unique<BoardPaintCounter>(board());
        return true;
    }
    int frames() const { return boardFrames->paints + (surfaceFrames ? surfaceFrames->paints : 0); }

    std::unique_ptr<ClockDriver> realTime;
    std::unique_ptr<BoardPaintCounter> boardFrames;
    std::unique_ptr<BoardPaintCounter> surfaceFrames;
};

void label(benchmark::State &state, Surface surface)
{
    state.SetLabel(surface == Gpu ? "GPU surface" : "raster surface");
}

void BM_StillRound(benchmark::State &state)
{
    const auto surface = Surface(state.range(0));
    const auto phase = Phase(state.range(1));
    TemporaryProfile profile;
    RealTimeRound round(surface);
    if (!round.start()) {
        state.SkipWithError("the round did not start");
        return;
    }
    if (phase == PausedUnderHelp) {
        auto *help = round.screen<GameView>()->findChild<QAbstractButton *>(QStringLiteral("btnHelp"));
        if (!help) {
            state.SkipWithError("no help button");
            return;
        }
        QTest::mouseClick(help, Qt::LeftButton);
        QTest::qWait(1000); // the pop-up's opening
        if (round.controller().running()) {
            state.SkipWithError("help did not pause the round");
            return;
        }
    }
    label(state, surface);
    for (auto _ : state) {
        const int frames = round.frames();
        const double cpu = processCpuMs();
        QElapsedTimer wall;
        wall.start();
        QTest::qWait(5000);
        state.counters["cpu_%"] = 100 * (processCpuMs() - cpu) / double(wall.elapsed());
        state.counters["frames"] = round.frames() - frames;
    }
}

void BM_MovingBoardFrame(benchmark::State &state)
{
    const auto surface = Surface(state.range(0));
    TemporaryProfile profile;
    RealTimeRound round(surface);
    if (!round.start()) {
        state.SkipWithError("the round did not start");
        return;
    }
    label(state, surface);
    ZaviruDorIroz3O &board = *round.board();
    const QList<QPoint> found = round.controller().currentWord()->path();
    for (auto _ : state) {
        const int frames = round.frames();
        const double cpu = processCpuMs();
        QElapsedTimer wall;
        wall.start();
        // A found term fades and its burst plays, over and over, for 3 s.
        while (wall.elapsed() < 3000) {
            board.fadePath(found, 1000);
            board.addJucierFeedbackOnLastWordLetter(found.constLast());
            QTest::qWait(1000);
        }
        const int drawn = round.frames() - frames;
        state.counters["cpu_ms_per_frame"] = drawn ? (processCpuMs() - cpu) / drawn : 0;
        state.counters["frames_per_s"] = 1000.0 * drawn / double(wall.elapsed());
    }
}

} // namespace

BENCHMARK(BM_StillRound)
    ->ArgsProduct({{Gpu, Raster}, {Idle, PausedUnderHelp}})
    ->ArgNames({"raster", "paused"})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MovingBoardFrame)->Arg(Gpu)->Arg(Raster)->ArgName("raster")->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QStandardPaths::setTestModeEnabled(true);
    return runBenchmarks<QApplication>(argc, argv);
}
