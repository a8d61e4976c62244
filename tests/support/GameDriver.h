#pragma once

#include "controller/GameController.h"
#include "controller/ProfileDataManager.h"
#include "model/Constants.h"
#include "model/DevedaHexGridStack.h"
#include "model/PlacedWord.h"
#include "model/Settings.h"
#include "platform/skins/SkinnedButton.h"
#include "support/RowTaps.h"
#include "support/StartedApp.h"
#include "views/board/CoinStack.h"
#include "views/MainListsView.h"
#include "views/board/ZaviruDorIroz3O.h"
#include "views/components/ButtonNavBar.h"

#include <QTest>
#include <functional>
#include <memory>

// A started game on screen, driven frame by frame: the UI clock, the
// application's frame loop and the board's own frames advance together.
// It reports through return values, so benchmarks drive rounds with it too.
struct GameDriver
{
    explicit GameDriver(const QString &mode = Constants::TRAIN_GAMEPLAY_MODE)
    {
        ProfileDataManager::instance().currentProfile().settings().setGameplayMode(mode);
        started = std::make_unique<StartedApp>(true);
        started->app->show();
    }

    Vek_TQ &app() const { return *started->app; }
    ViewNavigator &nav() const { return started->nav(); }
    GameController &controller() const { return *started->mediator().controller; }
    ZaviruDorIroz3O *board() const { return app().getbhg3d(); }
    QString activeClass() const { return started->activeClass(); }
    QString modelClass() const { return started->modelClass(); }
    template <class Screen>
    Screen *screen() const
    {
        return qobject_cast<Screen *>(nav().activeView());
    }

    void frames(qint64 ms, qint64 step = 20)
    {
        for (qint64 t = 0; t < ms; t += step) {
            QCoreApplication::processEvents();
            Clock::ui().advance(step); // the application's frame follows
            if (ZaviruDorIroz3O *b = board(); b && b->isGameViewActive() && b->isVisible())
                b->renderFrame(step);
        }
        QCoreApplication::processEvents();
    }
    // Only the board's frames, and with them its particle clock.
    void boardFrames(qint64 ms, qint64 step = 10)
    {
        for (qint64 t = 0; t < ms; t += step)
            board()->renderFrame(step);
    }
    // Only the UI clock: the runtime's timers and the tweens.
    static void uiTime(qint64 ms) { Clock::ui().advance(ms); }

    // Runs frames until the condition holds or the time is up, looking at it
    // every `everyMs`.
    bool runUntil(const std::function<bool()> &condition, qint64 limitMs = 20000, qint64 everyMs = 100)
    {
        for (qint64 t = 0; t < limitMs; t += everyMs) {
            if (condition())
                return true;
            frames(everyMs, std::min<qint64>(everyMs, 20));
        }
        return condition();
    }

    // On the home screen: ticks its first `count` sets and presses play.
    bool playFirstSets(int count)
    {
        auto *home = screen<MainListsView>();
        if (!home)
            return false;
        tickTermSets(home->termSetList(), count);
        QTest::mouseClick(home->navBar()->btnPlay(), Qt::LeftButton);
        return true;
    }

    bool reachPlayPhase()
    {
        return runUntil([this] {
            return activeClass() == u"GameView" && modelClass().endsWith(u"GameViewPresentationModel") &&
                   controller().running() && controller().currentWord();
        });
    }

    QPoint cellCentre(const QPoint &cell) const
    {
        const CoinStack *stack = board()->getCoinstackAt(cell.x(), cell.y());
        return stack ? QPoint(stack->stackX(), stack->stackY()) : QPoint();
    }
    void click(const QPoint &cell) { QTest::mouseClick(board(), Qt::LeftButton, {}, cellCentre(cell)); }
    // Clicks the current term's cells, then lets its fade run out.
    bool playCurrentTerm(qint64 everyMs = 100)
    {
        const PlacedWord word = *controller().currentWord();
        for (const QPoint &cell : word.path())
            click(cell);
        return runUntil([this, word] {
            const auto &current = controller().currentWord();
            return !controller().running() || !current || current->word() != word.word();
        }, 20000, everyMs);
    }

    // A cell whose top coin is not the one the current term needs next.
    QPoint wrongCell() const
    {
        const PlacedWord &word = *controller().currentWord();
        const QPoint planned = word.path().at(controller().letterIdx());
        const DevedaHexGridStack &model = *controller().bgd();
        const QString needed = model.getLetter(planned.x(), planned.y());
        for (int row = 0; row < ZaviruDorIroz3O::ROWS; ++row) {
            for (int column = 0; column < ZaviruDorIroz3O::COLUMNS; ++column) {
                const CoinStack *stack = board()->getCoinstackAt(column, row);
                const QString text = model.getLetter(column, row);
                if (stack && stack->topCoin() && !text.isNull() && text != needed &&
                    !DevedaHexGridStack::isBonusTile(text))
                    return {column, row};
            }
        }
        return {-1, -1};
    }

    std::unique_ptr<StartedApp> started;
};
