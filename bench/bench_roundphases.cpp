// The change from a Train round's play phase to its fade-in on the real game
// screen at 1280×800: from the round controller's "roundOver" to the end of the
// fade-in's set-up (the round's record, today's best and the coins, the model
// change, the filled and shown stage-complete overlay). Each iteration plays
// a fresh round through the board first; only the change is timed. The
// budget is one frame at 60 Hz, 16 ms.
#include "app/Vek_TQ.h"
#include "controller/GameController.h"
#include "controller/ProfileDataManager.h"
#include "controller/TermsetDataManager.h"
#include "events/GridCellEvent.h"
#include "events/PopViewEvent.h"
#include "model/PlacedWord.h"
#include "model/PlayerProfile.h"
#include "model/Settings.h"
#include "platform/LocalStore.h"
#include "support/RowTaps.h"
#include "views/MainListsView.h"
#include "platform/skins/SkinnedButton.h"
#include "views/components/ButtonNavBar.h"
#include "views/ViewWithPresenter.h"
#include "views/board/IGridDisplay.h"
#include "views/board/ZaviruDorIroz3O.h"
#include "views_presenter/ApplicationViewPresentationModel.h"
#include "views_presenter/PresentationModelBase.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

struct Game
{
    Game()
    {
        QStandardPaths::setTestModeEnabled(true);
        LocalStore::setDatabasePath(dir.filePath(QStringLiteral("stores.sqlite")));
        Settings &settings = ProfileDataManager::instance().currentProfile().settings();
        settings.setDontShowQuickstartAgain(true);
        settings.setMuteSounds(true);
        app = std::make_unique<Vek_TQ>();
        app->resize(1280, 800);
        app->navigator().setAnimated(false);
        app->addToStage();
        app->applicationComplete();
        app->show();
        frames(2000);
    }
    ~Game()
    {
        app.reset();
        Clock::ui().purge();
        TermsetDataManager::resetForTests();
        ProfileDataManager::resetForTests();
        LocalStore::setDatabasePath(QString());
    }

    GameController &controller() const { return *app->model->controller; }
    ZaviruDorIroz3O *board() const { return app->getbhg3d(); }
    QString modelClass() const
    {
        auto *screen = qobject_cast<ViewWithPresenter *>(app->navigator().activeView());
        return screen && screen->presenter() ? QString::fromLatin1(screen->presenter()->metaObject()->className())
                                             : QString();
    }

    void frames(qint64 ms)
    {
        for (qint64 t = 0; t < ms; t += 20) {
            QCoreApplication::processEvents();
            Clock::ui().advance(20);
            if (ZaviruDorIroz3O *b = board(); b && b->isGameViewActive() && b->isVisible())
                b->renderFrame(20);
        }
    }
    bool runUntil(const std::function<bool()> &condition, qint64 limitMs = 20000)
    {
        for (qint64 t = 0; t < limitMs && !condition(); t += 20)
            frames(20);
        return condition();
    }

    bool startRound()
    {
        PopViewEvent home(0, true);
        app->model->publicDispatch(home);
        // No event loop runs here to delete the screens left behind.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (!runUntil([this] { return qobject_cast<MainListsView *>(app->navigator().activeView()); }))
            return false;
        auto *lists = qobject_cast<MainListsView *>(app->navigator().activeView());
        for (int i = 0; i < 2; ++i)
            clickTermSetTick(lists->termSetList(), i);
        lists->navBar()->btnPlay()->click();
        return runUntil([this] {
            return modelClass() == u"MixedGameViewPresentationModel" && controller().running() &&
                   controller().currentWord();
        });
    }
    // Taps the current term's tiles and lets the round move on.
    void playCurrentTerm()
    {
        const PlacedWord word = *controller().currentWord();
        for (const QPoint &cell : word.path())
            board()->dispatchEvent(GridCellEvent(IGridDisplay::CELL_CLICKED, cell.x(), cell.y()));
        runUntil([this, word] {
            const auto &current = controller().currentWord();
            return !controller().running() || !current || current->word() != word.word();
        });
    }

    QTemporaryDir dir;
    std::unique_ptr<Vek_TQ> app;
};

void BM_PlayToFadeIn(benchmark::State &state)
{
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
            game.playCurrentTerm();
        game.runUntil([&] { return elapsed >= 0; }, 5000);
        if (elapsed < 0 || game.modelClass() != u"GameFadeInPM") {
            state.SkipWithError("the round did not reach its fade-in");
            return;
        }
        state.SetIterationTime(double(elapsed) / 1e9);
        game.runUntil([&] { return game.app->navigator().activeView()->metaObject()->className() ==
                                   QByteArrayLiteral("ReviewView"); });
    }
}

} // namespace

BENCHMARK(BM_PlayToFadeIn)->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
