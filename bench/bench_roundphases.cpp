// The change from a Train round's play phase to its fade-in on the real game
// screen at 1280×800: from the round controller's "roundOver" to the end of the
// fade-in's set-up (the round's record, today's best and the coins, the model
// change, the filled and shown stage-complete overlay). Each iteration plays
// a fresh round through the board first; only the change is timed. The
// budget is one frame at 60 Hz, 16 ms.
#include "BenchMain.h"
#include "controller/GameController.h"
#include "controller/ProfileDataManager.h"
#include "events/PopViewEvent.h"
#include "model/PlayerProfile.h"
#include "model/Settings.h"
#include "support/GameDriver.h"
#include "support/RowTaps.h"
#include "support/TestSupport.h"
#include "views/MainListsView.h"
#include "platform/skins/SkinnedButton.h"
#include "views/components/ButtonNavBar.h"
#include "views/components/itemrenderers/TermSetListView.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>

namespace {

// The round is looked at every frame, so the fade-in is caught as it begins.
constexpr qint64 STEP_MS = 20;

struct Game : GameDriver
{
    Game() { frames(2000); }

    bool startRound()
    {
        PopViewEvent home(0, true);
        started->mediator().publicDispatch(home);
        // No event loop runs here to delete the screens left behind.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (!runUntil([this] { return screen<MainListsView>(); }, 20000, STEP_MS))
            return false;
        auto *lists = screen<MainListsView>();
        tickTermSets(lists->termSetList(), 2);
        lists->navBar()->btnPlay()->click();
        return runUntil([this] {
            return modelClass() == u"MixedGameViewPresentationModel" && controller().running() &&
                   controller().currentWord();
        }, 20000, STEP_MS);
    }
};

void BM_PlayToFadeIn(benchmark::State &state)
{
    TemporaryProfile profile;
    ProfileDataManager::instance().currentProfile().settings().setMuteSounds(true);
    Game game;
    for (auto _ : state) {
        if (!game.startRound()) {
            state.SkipWithError("no round started");
            return;
        }
        QElapsedTimer timer;
        qint64 elapsed = -1;
        // Around the play phase's own handler: first before it, last after it.
        ScopedListener before(game.controller(), GameController::ROUND_OVER, [&](Event &) { timer.start(); }, 100);
        ScopedListener after(game.controller(), GameController::ROUND_OVER,
                             [&](Event &) { elapsed = timer.nsecsElapsed(); }, -100);
        while (elapsed < 0 && game.controller().running())
            game.playCurrentTerm(STEP_MS);
        game.runUntil([&] { return elapsed >= 0; }, 5000, STEP_MS);
        if (elapsed < 0 || game.modelClass() != u"GameFadeInPM") {
            state.SkipWithError("the round did not reach its fade-in");
            return;
        }
        state.SetIterationTime(double(elapsed) / 1e9);
        game.runUntil([&] { return game.activeClass() == u"ReviewView"; }, 20000, STEP_MS);
    }
}

} // namespace

BENCHMARK(BM_PlayToFadeIn)->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return runBenchmarks<QApplication>(argc, argv);
}
