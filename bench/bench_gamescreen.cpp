// The game screen at 1280×800 on the real application: one frame of play
// (heads-up display, hint box and board, with a found term fading and its
// particles) painted into a picture, and the switch from the round's intro
// to its play phase.
#include "BenchMain.h"
#include "support/GameDriver.h"
#include "support/TestSupport.h"

#include "controller/GameController.h"
#include "events/PopViewEvent.h"
#include "model/Constants.h"
#include "model/DevedaHexGridStack.h"
#include "model/PlacedWord.h"
#include "views/GameView.h"
#include "views/board/ParticlesLayerSprite.h"
#include "views/board/ZaviruDorIroz3O.h"
#include "views/transitions/FadeEffect.h"

#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QPainter>
#include <QStandardPaths>
#include <QTest>
#include <benchmark/benchmark.h>

namespace {

struct Round : GameDriver
{
    Round() : GameDriver(Constants::TIMED_AND_LIVES_GAMEPLAY_MODE) {}
    // From the home screen to the banner of a new round.
    bool startRound()
    {
        return playFirstSets(2) && runUntil([this] { return modelClass() == u"GameIntroPresentationModel"; }, 20000, 20);
    }
};

// The screen as the player sees it: the board's frame, then every control
// over it, into one picture.
void paintScreen(GameView &screen, ZaviruDorIroz3O &board, QImage &picture)
{
    QPainter painter(&picture);
    board.onEnterFrame(painter, 16);
    for (QObject *child : screen.children()) {
        auto *control = qobject_cast<QWidget *>(child);
        if (control && control != &board && control->isVisible())
            control->render(&painter, control->pos(), QRegion(), QWidget::DrawChildren);
    }
}

void BM_PlayFrame(benchmark::State &state)
{
    TemporaryProfile profile;
    Round round;
    if (!round.startRound() ||
        !round.runUntil([&] { return round.controller().running() && round.controller().currentWord(); }, 20000, 20)) {
        state.SkipWithError("the round did not start");
        return;
    }
    GameView &screen = *round.screen<GameView>();
    ZaviruDorIroz3O &board = *round.board();
    const QList<QPoint> found = round.controller().currentWord()->path();
    QImage picture(screen.size(), QImage::Format_ARGB32_Premultiplied);
    int frame = 0;
    for (auto _ : state) {
        // A found term fades for a second, and its burst plays, over and over.
        if (frame++ % 60 == 0)
            board.fadePath(found, 1000);
        if (board.particlesRoot()->activeCount() == 0)
            board.addJucierFeedbackOnLastWordLetter(found.constLast());
        board.Update(16);
        paintScreen(screen, board, picture);
        benchmark::DoNotOptimize(picture.constBits());
    }
    picture.save(QDir::temp().filePath(QStringLiteral("bench-gamescreen-1280x800.png")));
}

void BM_IntroToPlay(benchmark::State &state)
{
    TemporaryProfile profile;
    Round round;
    for (auto _ : state) {
        state.PauseTiming();
        if (!round.startRound()) {
            state.SkipWithError("no intro");
            return;
        }
        GameView &screen = *round.screen<GameView>();
        round.runUntil([&] { return screen.fadeOutGroup()->isPlaying(); }, 2000, 5);
        Clock::ui().advance(GameView::BANNER_FADE_MS - 5);
        state.ResumeTiming();
        // The fade's last step: the play phase's model takes the screen.
        Clock::ui().advance(10);
        QCoreApplication::processEvents();
        state.PauseTiming();
        if (!round.modelClass().endsWith(u"GameViewPresentationModel")) {
            state.SkipWithError("the play phase did not begin");
            return;
        }
        round.started->send(PopViewEvent(0, true));
        round.frames(600);
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(BM_PlayFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IntroToPlay)->Unit(benchmark::kMillisecond)->Iterations(20);

int main(int argc, char **argv)
{
    QStandardPaths::setTestModeEnabled(true);
    return runBenchmarks<QApplication>(argc, argv);
}
