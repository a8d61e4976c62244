#include "app/Vek_TQ.h"
#include "controller/GameController.h"
#include "controller/ProfileDataManager.h"
#include "controller/TermsetDataManager.h"
#include "model/QuizletTermSet.h"
#include "model/ScoreSet.h"
#include "model/AbstractGameMode.h"
#include "model/Constants.h"
#include "model/DevedaHexGridStack.h"
#include "model/PlayerProfile.h"
#include "model/RoundResult.h"
#include "model/Settings.h"
#include "model/TermEntry.h"
#include "model/TimedPlusLivesMode.h"
#include "services/SoundManager.h"
#include "support/RowTaps.h"
#include "support/StartedApp.h"
#include "support/TestSupport.h"
#include "views/GameView.h"
#include "views/MainListsView.h"
#include "views/ReviewView.h"
#include "views/board/CoinStack.h"
#include "views/board/ZaviruDorIroz3O.h"
#include "views/components/BoardScore.h"
#include "views/components/DeselectButton.h"
#include "views/components/HeartStack.h"
#include "views/TermSetDetailsView.h"
#include "views/components/HighScoreGroup.h"
#include "views/components/StageCompleteOverlayMixed.h"
#include "views/components/StarStrip.h"
#include "views/components/StartStripLandscape.h"
#include "views/components/TimerBar.h"
#include "views/components/buttons/DeleteButton.h"
#include "views/components/itemrenderers/TermEntryItem.h"
#include "views/components/itemrenderers/TermEntryListModel.h"
#include "views/components/itemrenderers/TermEntryListView.h"
#include "views/components/itemrenderers/TermSetListModel.h"
#include "views/components/itemrenderers/TermSetListView.h"
#include "views_presenter/ReviewViewPresentationModel.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {

// A started game on screen, driven frame by frame: the UI clock, the
// application's frame loop and the board's own frames advance together.
struct Game
{
    explicit Game(const QString &mode = Constants::TRAIN_GAMEPLAY_MODE)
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
    // Runs frames until the condition holds or the time is up.
    bool runUntil(const std::function<bool()> &condition, qint64 limitMs = 20000)
    {
        for (qint64 t = 0; t < limitMs; t += 100) {
            if (condition())
                return true;
            frames(100);
        }
        return condition();
    }

    void selectSetsAndPlay(int count)
    {
        auto *home = screen<MainListsView>();
        QVERIFY(home);
        TermSetListView *list = home->termSetList();
        QVERIFY(list->count() >= count);
        for (int i = 0; i < count; ++i)
            clickTermSetTick(list, i);
        QTest::mouseClick(home->playButton(), Qt::LeftButton);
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
    bool playCurrentTerm()
    {
        const PlacedWord word = *controller().currentWord();
        for (const QPoint &cell : word.path())
            click(cell);
        return runUntil([this, word] {
            const auto &current = controller().currentWord();
            return !controller().running() || !current || current->word() != word.word();
        });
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
    // A wrong tap: the error flash, then input comes back.
    void missTap()
    {
        const QPoint cell = wrongCell();
        QVERIFY(cell.x() >= 0);
        click(cell);
        QVERIFY(board()->ignoreInput());
        QVERIFY(runUntil([this] { return !board()->ignoreInput(); }, 5000));
    }

    void shoot(const QString &name)
    {
        keepPicture(app().grab().toImage(), name + QStringLiteral(".png"));
    }

    std::unique_ptr<StartedApp> started;
};

} // namespace

class TestGameFlow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_profile = std::make_unique<TemporaryProfile>();
        Clock::ui().purge();
    }
    void cleanup() { m_profile.reset(); }

    void trainRoundsArePlayedByMouseToTheReviewAndOn()
    {
        Game game;
        game.selectSetsAndPlay(2);
        QVERIFY(game.reachPlayPhase());
        QCOMPARE(game.modelClass(), QStringLiteral("MixedGameViewPresentationModel"));
        QCOMPARE(game.nav().length(), 3); // loading, home, game
        auto *screen = game.screen<GameView>();
        QVERIFY(screen);
        QCOMPARE(screen->board(), static_cast<QWidget *>(game.board()));
        QVERIFY(game.board()->pointerInputEnabled());
        QCOMPARE(game.controller().bgd(), game.board()->data());
        QCOMPARE(screen->levelLabel()->text(), QStringLiteral("Level 1"));
        QCOMPARE(screen->wordHint()->text(), game.controller().wordhint());
        QCOMPARE(screen->hintText()->text(), game.controller().currentWord()->word()->definition());
        const int target = game.controller().bgd()->totalScore();
        QCOMPARE(game.controller().lastTargetScore, target);
        QCOMPARE(screen->scoreDisplay()->score(), 0);
        QVERIFY(screen->scoreDisplay()->isMixedMode());
        QCOMPARE(screen->scoreDisplay()->targetScore(), target);
        QCOMPARE(screen->scoreDisplay()->targetScoreLabel()->text(), QStringLiteral("of %1").arg(target));
        // One star per term, in both strips.
        const int placed = game.controller().bgd()->totalPlacedWords();
        QCOMPARE(screen->grpStars()->maxCount(), placed);
        QCOMPARE(screen->grpStars()->stars().size(), placed);
        QCOMPARE(screen->grpStarsLandscape()->count(), placed);
        QVERIFY(!screen->grpHearts()->isVisible());
        QVERIFY(!screen->barTimer()->isVisible());
        game.shoot(QStringLiteral("train-start"));

        // Deselect: a click takes back the last tile, a double click all of
        // them. A term of two tiles leaves room for one tile only.
        const QList<QPoint> path = game.controller().currentWord()->path();
        const int open = int(path.size()) - 1;
        QVERIFY(open >= 1);
        const int taken = std::min(open, 2);
        for (int i = 0; i < taken; ++i)
            game.click(path.at(i));
        QCOMPARE(game.board()->selectedPath(), path.mid(0, taken));
        QTest::mouseClick(screen->deselectButton(), Qt::LeftButton);
        QCOMPARE(game.board()->selectedPath(), path.mid(0, taken - 1));
        for (int i = taken - 1; i < taken; ++i)
            game.click(path.at(i));
        QTest::mouseDClick(screen->deselectButton(), Qt::LeftButton);
        QVERIFY(game.board()->selectedPath().isEmpty());
        QCOMPARE(game.controller().totalScore(), 0);

        const int terms = game.controller().bgd()->totalPlacedWords();
        QVERIFY(game.playCurrentTerm());
        QVERIFY(game.controller().totalScore() > 0);
        QCOMPARE(screen->scoreDisplay()->score(), game.controller().totalScore());
        QCOMPARE(screen->scoreDisplay()->scoreLabel()->text(), QString::number(game.controller().totalScore()));
        QCOMPARE(screen->grpStars()->count(), placed - 1);
        QCOMPARE(screen->grpStarsLandscape()->count(), placed - 1);
        QCOMPARE(screen->wordHint()->text(), game.controller().wordhint());
        game.shoot(QStringLiteral("train-mid-round"));
        // Mid-selection: the ring of the chosen tiles shows on the board.
        game.click(game.controller().currentWord()->path().at(0));
        game.frames(100);
        game.shoot(QStringLiteral("train-selecting"));
        QTest::mouseDClick(screen->deselectButton(), Qt::LeftButton);

        for (int i = 1; i < terms; ++i)
            QVERIFY(game.playCurrentTerm());
        QVERIFY(game.runUntil([&] { return game.modelClass() == u"GameFadeInPM"; }, 5000));
        game.frames(200);
        game.shoot(QStringLiteral("train-stage-complete"));
        const StageCompleteOverlayMixed *overlay = screen->overlayBonus();
        QVERIFY(overlay->isVisible());
        QCOMPARE(overlay->level(), 1);
        QCOMPARE(overlay->totalWords(), terms);
        QCOMPARE(overlay->foundWords(), terms);
        QCOMPARE(overlay->bonus(), game.controller().mode()->bonus());
        QCOMPARE(screen->grpStars()->count(), 0);
        QVERIFY(game.runUntil([&] { return game.activeClass() == u"ReviewView"; }, 10000));
        game.frames(400);

        auto *review = game.screen<ReviewView>();
        QVERIFY(review);
        QCOMPARE(overlay->bonus(), 0); // counted out
        QCOMPARE(review->resultLabel()->text(), QStringLiteral("Round passed!"));
        QCOMPARE(review->termList()->count(), terms);
        const int total = game.controller().totalScore();
        QVERIFY(total >= target); // bonus tiles may add to the board's points
        QCOMPARE(review->highScoreBar()->currentGame(), total);
        QVERIFY(review->highScoreBar()->lblEOGListTQ()->text().contains(QString::number(total)));
        PlayerProfile &profile = game.app().profile();
        QCOMPARE(profile.coins(), total);
        QCOMPARE(profile.settings().gamesPlayedCount(), 1);
        QCOMPARE(profile.activeHighScoreTable().getHighscoreForTermsets(profile.selectedTermSets())->todaysBest(),
                 total);
        QVERIFY(!game.board()->isGameViewActive());
        game.shoot(QStringLiteral("train-review"));

        // The review saved the profile: a fresh read sees the round's coins.
        ProfileDataManager::resetForTests();
        QCOMPARE(ProfileDataManager::instance().currentProfile().coins(), total);
        QCOMPARE(ProfileDataManager::instance().currentProfile().settings().gamesPlayedCount(), 1);

        // Play continues the run at level 2 with the total kept; a second
        // press before the game comes changes nothing.
        QTest::mouseClick(review->playButton(), Qt::LeftButton);
        auto *reviewModel = qobject_cast<ReviewViewPresentationModel *>(
            game.started->mediator().cachedModel(QStringLiteral("ReviewViewPresentationModel")));
        QVERIFY(reviewModel && reviewModel->isGameStartPending());
        reviewModel->handlePlayAgain();
        QVERIFY(game.reachPlayPhase());
        QCOMPARE(game.nav().length(), 5); // loading, home, game, review, game
        QCOMPARE(game.controller().mode()->level(), 2);
        QCOMPARE(game.controller().totalScore(), total);
        auto *second = game.screen<GameView>();
        QVERIFY(second && second != screen);
        QCOMPARE(second->board(), static_cast<QWidget *>(game.board()));
        QCOMPARE(second->levelLabel()->text(), QStringLiteral("Level 2"));
        game.shoot(QStringLiteral("train-level-2"));

        // Lists leaves the round: home, nothing recorded, the board kept.
        QTest::mouseClick(second->listsButton(), Qt::LeftButton);
        game.frames(600);
        QCOMPARE(game.activeClass(), QStringLiteral("MainListsView"));
        QCOMPARE(game.nav().length(), 2);
        QVERIFY(!game.controller().running());
        QCOMPARE(game.app().profile().coins(), total);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(game.board());
        QVERIFY(!game.board()->parentWidget());
    }

    void timedRunEndsWhenTheTimeRunsOut()
    {
        Game game(Constants::TIMED_AND_LIVES_GAMEPLAY_MODE);
        game.selectSetsAndPlay(2);
        QVERIFY(game.reachPlayPhase());
        QCOMPARE(game.modelClass(), QStringLiteral("TimedPlusLivesGameViewPresentationModel"));
        auto *mode = qobject_cast<TimedPlusLivesMode *>(game.controller().mode());
        QVERIFY(mode);
        auto *screen = game.screen<GameView>();
        QVERIFY(screen->grpHearts()->isVisible());
        QVERIFY(screen->barTimer()->isVisible());
        QVERIFY(!screen->scoreDisplay()->isMixedMode());
        QCOMPARE(mode->lives(), game.app().profile().settings().lives());
        // The round's time: the base plus the tile text of every term.
        qsizetype letters = game.controller().currentWord()->word()->gridTerm().size();
        for (const PlacedWord &placed : game.controller().bgd()->placedPaths())
            letters += placed.word()->gridTerm().size();
        QCOMPARE(mode->gameTime(), Constants::TIMER_VALUE_BASE + int(letters));

        // A miss costs a life.
        const int lives = mode->lives();
        game.missTap();
        QCOMPARE(mode->lives(), lives - 1);
        QCOMPARE(screen->grpHearts()->count(), lives - 1);
        QVERIFY(game.playCurrentTerm());
        const int found = game.controller().foundWords().size();
        QCOMPARE(found, 1);
        QVERIFY(game.controller().totalScore() > 0);
        const int livesLeft = mode->lives();
        game.frames(200);
        game.shoot(QStringLiteral("timed-mid-round"));

        // The bar shows the share of the time left, and warns in the last seconds.
        const auto shareLeft = [&] { return mode->timeRemaining * 100 / mode->gameTime(); };
        QVERIFY(qAbs(screen->barTimer()->progress() - shareLeft()) < 1);
        QVERIFY(!screen->barTimer()->warning());
        QVERIFY(game.runUntil([&] { return mode->timeRemaining < 4; }, 200000));
        QVERIFY(qAbs(screen->barTimer()->progress() - shareLeft()) < 1);
        QVERIFY(screen->barTimer()->warning());
        game.shoot(QStringLiteral("timed-last-seconds"));

        // The time runs out: the run's review follows, with the unfinished
        // term listed last.
        QVERIFY(game.runUntil([&] { return mode->timeRemaining <= 0; }, 200000));
        QCOMPARE(game.activeClass(), QStringLiteral("GameView"));
        QVERIFY(game.runUntil([&] { return game.activeClass() == u"ReviewView"; }, 3000));
        auto *review = game.screen<ReviewView>();
        const int total = game.controller().totalScore();
        QCOMPARE(review->resultLabel()->text(), QStringLiteral("Round not passed"));
        QCOMPARE(review->termList()->count(), found + 1);
        PlayerProfile &profile = game.app().profile();
        QCOMPARE(profile.coins(), total);
        QCOMPARE(profile.settings().gamesPlayedCount(), 0);
        QCOMPARE(profile.activeHighScoreTable().getHighscoreForTermsets(profile.selectedTermSets())->todaysBest(),
                 total + livesLeft * TimedPlusLivesMode::LIVES_BONUS);
        QCOMPARE(review->highScoreBar()->currentGame(), total + livesLeft * TimedPlusLivesMode::LIVES_BONUS);
        game.shoot(QStringLiteral("timed-review"));

        // Lists on the review returns home in one step.
        QTest::mouseClick(review->listsButton(), Qt::LeftButton);
        game.frames(600);
        QCOMPARE(game.activeClass(), QStringLiteral("MainListsView"));
        QCOMPARE(game.nav().length(), 2);
    }

    // A set's view button opens its terms with their stars; a star tap there
    // shows on the home row's green count.
    void aSetsViewButtonShowsItsTermsToRate()
    {
        Game game;
        game.frames(400);
        auto *home = game.screen<MainListsView>();
        QVERIFY(home);
        TermSetListView *sets = home->termSetList();
        const auto set = sets->sets()->setAt(0);
        QVERIFY(set);
        QTest::mouseClick(sets->viewport(), Qt::LeftButton, {}, sets->viewButtonRect(0).center());
        game.frames(600);
        auto *details = game.screen<TermSetDetailsView>();
        QVERIFY(details);
        TermEntryListView *words = details->lstWords();
        QCOMPARE(words->count(), set->entries().length());
        const QModelIndex first = words->model()->index(0, 0);
        QCOMPARE(first.data(TermEntryListModel::TermRole).toString(), set->entries().values().at(0)->term());
        const int green = sets->sets()->index(0).data(TermSetListModel::GreenRole).toInt();
        const int before = set->entries().values().at(0)->score();
        QTest::mouseClick(words->viewport(), Qt::LeftButton, {},
                          words->rowDelegate()->starRect(words->visualRect(first)).center());
        QCOMPARE(set->entries().values().at(0)->score(), TermEntryItem::nextScore(before));
        QCOMPARE(sets->sets()->index(0).data(TermSetListModel::GreenRole).toInt(),
                 green + (TermEntryItem::nextScore(before) == 3 ? 1 : 0) - (before == 3 ? 1 : 0));
        game.shoot(QStringLiteral("details-rated"));
    }

    void theHomeBarCountsTheTickedSetsAndDeletesThem()
    {
        Game game;
        game.frames(400);
        auto *home = game.screen<MainListsView>();
        QVERIFY(home);
        HighScoreGroup *bar = home->highScoreBar();
        QCOMPARE(bar->currentState(), HighScoreGroup::DEFAULT_STATE);
        TermSetListView *list = home->termSetList();
        const int sets = list->count();
        QVERIFY(sets >= 2);
        const auto rated = [bar] {
            const auto &s = bar->scores();
            return s ? s->red() + s->orange() + s->yellow() + s->green() : -1;
        };
        QCOMPARE(rated(), 0);
        int terms = 0;
        for (int i = 0; i < 2; ++i) {
            clickTermSetTick(list, i);
            terms += TermsetDataManager::getInstance()
                         .cachedTermSets()
                         .getEntry(list->sets()->index(i).data(TermSetListModel::IdRole).toInt())
                         ->entries()
                         .length();
            QCOMPARE(rated(), terms);
        }
        QCOMPARE(bar->lblMyCoinsTQ()->text(), QString::number(game.app().profile().coins()));
        game.shoot(QStringLiteral("home-ticked"));

        QTest::mouseClick(bar->btnDelete(), Qt::LeftButton);
        QCOMPARE(list->count(), sets - 2);
        QCOMPARE(rated(), 0);
    }

    void trainRoundWithAMissFailsToTheReview()
    {
        Game game;
        game.selectSetsAndPlay(2);
        QVERIFY(game.reachPlayPhase());
        // A miss on every term: each scores below its worth and earns no bonus.
        const int terms = game.controller().bgd()->totalPlacedWords();
        for (int i = 0; i < terms; ++i) {
            game.missTap();
            QVERIFY(game.playCurrentTerm());
        }
        QVERIFY(!game.controller().isRoundPassed());
        // No end-of-round phases: the review comes 0.8 s after the round's end.
        QVERIFY(game.runUntil([&] { return game.activeClass() == u"ReviewView"; }, 10000));
        auto *review = game.screen<ReviewView>();
        QCOMPARE(review->resultLabel()->text(), QStringLiteral("Round not passed"));
        QCOMPARE(review->termList()->count(), terms);
        PlayerProfile &profile = game.app().profile();
        QCOMPARE(profile.settings().gamesPlayedCount(), 0);
        QCOMPARE(profile.coins(), game.controller().roundScore());

        // Play after a failed round starts a new run at level 1.
        QTest::mouseClick(review->playButton(), Qt::LeftButton);
        QVERIFY(game.reachPlayPhase());
        QCOMPARE(game.controller().mode()->level(), 1);
        QCOMPARE(game.controller().totalScore(), 0);
    }

    void spokenCueHidesTheDefinitionUntilTheTermIsFound()
    {
        ProfileDataManager::instance().currentProfile().settings().setHintsMode(
            Constants::TARGET_WORD_AUDIO_CUE_HINT_MODE);
        Game game;
        game.selectSetsAndPlay(2);
        QVERIFY(game.reachPlayPhase());
        auto *screen = game.screen<GameView>();
        QVERIFY(!screen->isHintShown());
        QCOMPARE(screen->wordHint()->text(), game.controller().wordhint());
        for (const QPoint &cell : game.controller().currentWord()->path())
            game.click(cell);
        QVERIFY(screen->isHintShown());
        QCOMPARE(screen->wordHint()->text(), game.controller().currentWord()->word()->term());
        QVERIFY(game.playCurrentTerm());
        QVERIFY(!screen->isHintShown());
    }

    void backKeyLeavesOnlyThePlayPhase()
    {
        Game game;
        game.selectSetsAndPlay(2);
        QVERIFY(game.runUntil([&] { return game.modelClass() == u"GameIntroPresentationModel"; }, 3000));
        // The intro ignores the key.
        QTest::keyClick(&game.app(), Qt::Key_Escape);
        QCOMPARE(game.activeClass(), QStringLiteral("GameView"));
        QVERIFY(game.reachPlayPhase());
        // The mute box mutes at once and keeps the choice in the settings.
        auto *screen = game.screen<GameView>();
        QTest::mouseClick(screen->muteBox(), Qt::LeftButton);
        QVERIFY(game.app().profile().settings().muteSounds());
        QVERIFY(SoundManager::instance().muted());
        QTest::mouseClick(screen->muteBox(), Qt::LeftButton);
        QVERIFY(!SoundManager::instance().muted());
        QTest::keyClick(&game.app(), Qt::Key_Escape);
        game.frames(600);
        QCOMPARE(game.activeClass(), QStringLiteral("MainListsView"));
        QVERIFY(!game.controller().running());
        QCOMPARE(game.app().profile().coins(), 0);
    }

private:
    std::unique_ptr<TemporaryProfile> m_profile;
};

QTEST_MAIN(TestGameFlow)
#include "tst_gameflow.moc"
