/*
 * Drives the application through rounds with simulated mouse and key input, and checks what the
 * screens, the round controller and the stored profile say. A test builds a PlayedGame, usually
 * picks sets with selectSetsAndPlay, waits in reachPlayPhase for the intro to give way and then
 * plays terms or misses on purpose. Time moves on through frames, runUntil or the UI clock, so the
 * order of these calls decides what has happened by each check. Widgets and models are read
 * directly, which lets a check set the text on screen against the controller's value.
 */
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
#include "model/data/RoundResult.h"
#include "model/Settings.h"
#include "model/TermEntry.h"
#include "model/TimedPlusLivesMode.h"
#include "services/SoundManager.h"
#include "support/FreshProfileTest.h"
#include "support/PlayedGame.h"
#include "support/RecordingGridDisplay.h"
#include "support/RowTaps.h"
#include "support/StartedApp.h"
#include "support/TestSupport.h"
#include "platform/skins/SkinnedButton.h"
#include "views/components/ButtonNavBar.h"
#include "events/BoogleGridEvent.h"
#include "events/PopViewEvent.h"
#include "views/GameView.h"
#include "views/popups/HelpPagePopup_TQ.h"
#include "views/popups/AllWordsCompletedPopup.h"
#include "views/MainListsView.h"
#include "views/ReviewView.h"
#include "views/board/CoinStack.h"
#include "views/board/ZaviruDorIroz3O.h"
#include "views/components/BoardScore.h"
#include "views/components/DeselectButton.h"
#include "views/components/HeartStack.h"
#include "views/TermSetDetailsView.h"
#include "views/components/HighScoreGroup.h"
#include "views/components/LuckyPointsLabel.h"
#include "views/transitions/FadeEffect.h"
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
#include "views_presenter/game/intro/GameIntroPresentationModel.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

class TestGameFlow : public FreshProfileTest
{
    Q_OBJECT

private Q_SLOTS:
    void trainRoundsArePlayedByMouseToTheReviewAndOn()
    {
        PlayedGame game;
        game.selectSetsAndPlay(2);
        QVERIFY(game.reachPlayPhase());
        QCOMPARE(game.modelClass(), QStringLiteral("MixedGameViewPresentationModel"));
        QCOMPARE(game.nav().length(), 3); // loading, home, game
        auto *screen = game.screen<GameView>();
        QVERIFY(screen);
        QCOMPARE(screen->board(), static_cast<QWidget *>(game.board()));
        QVERIFY(game.board()->pointerInputEnabled());
        // The controller and the component must share one board model, because the tests take
        // paths from the controller and click them on the component.
        QCOMPARE(game.controller().bgd(), game.board()->data());
        QCOMPARE(screen->levelLabel()->text(), QStringLiteral("Level 1"));
        QCOMPARE(screen->wordHint()->text(), game.controller().wordhint());
        QCOMPARE(screen->hintText()->text(), game.controller().currentWord()->word()->definition());
        // In the first round the target is the board's own points alone. The value is kept for the
        // comparison with the final total after the round.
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
        // A train round has neither lives nor a clock to show; the timed run below checks the
        // opposite.
        QVERIFY(!screen->grpHearts()->isVisible());
        QVERIFY(!screen->barTimer()->isVisible());
        game.shoot(QStringLiteral("train-start"));

        // Deselect: a click takes back the last tile, a double click all of
        // them. A term of two tiles leaves room for one tile only.
        const QList<QPoint> path = game.controller().currentWord()->path();
        // Clicking the whole path would complete the term, so at least one tile stays open and no
        // more than two are clicked: five tiles give open 4 and taken 2, two tiles give 1 and 1.
        const int open = int(path.size()) - 1;
        QVERIFY(open >= 1);
        const int taken = std::min(open, 2);
        for (int i = 0; i < taken; ++i)
            game.click(path.at(i));
        QCOMPARE(game.board()->selectedPath(), path.mid(0, taken));
        QTest::mouseClick(screen->deselectButton(), Qt::LeftButton);
        QCOMPARE(game.board()->selectedPath(), path.mid(0, taken - 1));
        // Runs once, for the tile the single click has just taken back, so that the double click
        // starts again from the full selection.
        for (int i = taken - 1; i < taken; ++i)
            game.click(path.at(i));
        QTest::mouseDClick(screen->deselectButton(), Qt::LeftButton);
        QVERIFY(game.board()->selectedPath().isEmpty());
        // Choosing tiles and taking them back must not score.
        QCOMPARE(game.controller().totalScore(), 0);

        // Read before the first term is played; the loop further down starts at 1 because one term
        // is finished by then.
        const int terms = game.controller().bgd()->totalPlacedWords();
        QVERIFY(game.playCurrentTerm());
        QVERIFY(game.controller().totalScore() > 0);
        QCOMPARE(screen->scoreDisplay()->score(), game.controller().totalScore());
        QCOMPARE(screen->scoreDisplay()->scoreLabel()->text(), QString::number(game.controller().totalScore()));
        // The strips count the terms still to be found, so the number falls by one with each and
        // is 0 when the round is complete.
        QCOMPARE(screen->grpStars()->count(), placed - 1);
        QCOMPARE(screen->grpStarsLandscape()->count(), placed - 1);
        QCOMPARE(screen->wordHint()->text(), game.controller().wordhint());
        game.shoot(QStringLiteral("train-mid-round"));
        // Mid-selection: the ring of the chosen tiles shows on the board.
        game.click(game.controller().currentWord()->path().at(0));
        game.frames(100);
        game.shoot(QStringLiteral("train-selecting"));
        // Takes back the one tile chosen for the picture, so that the next term is played from an
        // empty selection.
        QTest::mouseDClick(screen->deselectButton(), Qt::LeftButton);

        for (int i = 1; i < terms; ++i)
            QVERIFY(game.playCurrentTerm());
        // The overlay has to be examined in this phase: its bonus is counted down to 0 by the time
        // the review is up.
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
        // The overlay can still be read here because the game screen stays below the review in the
        // navigator.
        QCOMPARE(overlay->bonus(), 0); // counted out
        QCOMPARE(review->lblResult()->text(), QStringLiteral("Round passed!"));
        QCOMPARE(review->lstWords()->count(), terms);
        const int total = game.controller().totalScore();
        QVERIFY(total >= target); // bonus tiles may add to the board's points
        QCOMPARE(review->highScoreBar()->currentGame(), total);
        QVERIFY(review->highScoreBar()->lblEOGListTQ()->text().contains(QString::number(total)));
        PlayerProfile &profile = game.app().profile();
        // The profile started without coins, so the balance equals the total of this single round.
        QCOMPARE(profile.coins(), total);
        QCOMPARE(profile.settings().gamesPlayedCount(), 1);
        QCOMPARE(profile.activeHighScoreTable().getHighscoreForTermsets(profile.selectedTermSets())->todaysBest(),
                 total);
        // The board component outlives the round but must not stay active behind the review.
        QVERIFY(!game.board()->isGameViewActive());
        game.shoot(QStringLiteral("train-review"));

        // The review saved the profile: a fresh read sees the round's coins.
        ProfileDataManager::resetForTests();
        QCOMPARE(ProfileDataManager::instance().currentProfile().coins(), total);
        QCOMPARE(ProfileDataManager::instance().currentProfile().settings().gamesPlayedCount(), 1);

        // Play continues the run at level 2 with the total kept; a second
        // press before the game comes changes nothing.
        QTest::mouseClick(review->navBar()->btnPlay(), Qt::LeftButton);
        auto *reviewModel = qobject_cast<ReviewViewPresentationModel *>(
            game.started->mediator().cachedModel(QStringLiteral("ReviewViewPresentationModel")));
        // The pending state is checked before the second request, since it is what that request
        // has to run into.
        QVERIFY(reviewModel && reviewModel->isGameStartPending());
        reviewModel->handlePlayAgain();
        QVERIFY(game.reachPlayPhase());
        // A start accepted twice would push one screen more and give 6 here.
        QCOMPARE(game.nav().length(), 5); // loading, home, game, review, game
        QCOMPARE(game.controller().mode()->level(), 2);
        QCOMPARE(game.controller().totalScore(), total);
        auto *second = game.screen<GameView>();
        QVERIFY(second && second != screen);
        // Each round gets a new GameView, while the one board component moves from the old screen
        // to the new.
        QCOMPARE(second->board(), static_cast<QWidget *>(game.board()));
        QCOMPARE(second->levelLabel()->text(), QStringLiteral("Level 2"));
        // The target of a later round adds the new board's points to the run's total.
        const int secondTarget = total + game.controller().bgd()->totalScore();
        // With a run total of 300 and a new board worth 120 the target is 420, so points from
        // earlier rounds do not make the level easier.
        QCOMPARE(game.controller().lastTargetScore, secondTarget);
        QCOMPARE(second->scoreDisplay()->targetScore(), secondTarget);
        game.shoot(QStringLiteral("train-level-2"));

        // Lists leaves the round: home, nothing recorded, the board kept.
        QTest::mouseClick(second->listsButton(), Qt::LeftButton);
        game.frames(600);
        QCOMPARE(game.activeClass(), QStringLiteral("MainListsView"));
        QCOMPARE(game.nav().length(), 2);
        QVERIFY(!game.controller().running());
        QCOMPARE(game.app().profile().coins(), total);
        // Screens released with deleteLater are destroyed only when this event is handled. Without
        // the call, the checks below would look at the board before its former screen was gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(game.board());
        // A board still parented to a screen would be deleted along with it by Qt.
        QVERIFY(!game.board()->parentWidget());
    }

    void timedRunEndsWhenTheTimeRunsOut()
    {
        PlayedGame game(Constants::TIMED_AND_LIVES_GAMEPLAY_MODE);
        game.selectSetsAndPlay(2);
        QVERIFY(game.reachPlayPhase());
        QCOMPARE(game.modelClass(), QStringLiteral("TimedPlusLivesGameViewPresentationModel"));
        // Lives and remaining time belong to this mode class, so the cast both checks the mode and
        // gives access to them.
        auto *mode = qobject_cast<TimedPlusLivesMode *>(game.controller().mode());
        QVERIFY(mode);
        auto *screen = game.screen<GameView>();
        QVERIFY(screen->grpHearts()->isVisible());
        QVERIFY(screen->barTimer()->isVisible());
        QVERIFY(!screen->scoreDisplay()->isMixedMode());
        QCOMPARE(mode->lives(), game.app().profile().settings().lives());
        // The round's time: the base plus the tile text of every term.
        qsizetype letters = game.controller().currentWord()->word()->gridTerm().size();
        // The current term is counted on its own above and the loop adds the others: 4 letters in
        // the current term and 5 and 6 in the rest give the base plus 15.
        for (const PlacedWord &placed : game.controller().bgd()->placedPaths())
            letters += placed.word()->gridTerm().size();
        QCOMPARE(mode->gameTime(), Constants::TIMER_VALUE_BASE + int(letters));

        // A miss costs a life.
        const int lives = mode->lives();
        // Made before any term is found, so the only change to the lives is the one from this
        // miss.
        game.missTap();
        QCOMPARE(mode->lives(), lives - 1);
        QCOMPARE(screen->grpHearts()->count(), lives - 1);
        QVERIFY(game.playCurrentTerm());
        const int found = game.controller().foundWords().size();
        QCOMPARE(found, 1);
        QVERIFY(game.controller().totalScore() > 0);
        // Remembered now, because the bonus for lives at the end of the run is worked out from
        // this number.
        const int livesLeft = mode->lives();
        game.frames(200);
        game.shoot(QStringLiteral("timed-mid-round"));

        // The bar shows the share of the time left, and warns in the last seconds.
        const auto shareLeft = [&] { return mode->timeRemaining * 100 / mode->gameTime(); };
        // The bar works in percent: 20 of 50 seconds left is 40. A difference below 1 is accepted,
        // as the bar may lag slightly behind the mode's time.
        QVERIFY(qAbs(screen->barTimer()->progress() - shareLeft()) < 1);
        QVERIFY(!screen->barTimer()->warning());
        QVERIFY(game.runUntil([&] { return mode->timeRemaining < 4; }, 200000));
        QVERIFY(qAbs(screen->barTimer()->progress() - shareLeft()) < 1);
        QVERIFY(screen->barTimer()->warning());
        game.shoot(QStringLiteral("timed-last-seconds"));

        // The time runs out: the run's review follows, with the unfinished
        // term listed last.
        QVERIFY(game.runUntil([&] { return mode->timeRemaining <= 0; }, 200000));
        // The end of the time does not change the screen at once; the review follows within the
        // limit of the next wait.
        QCOMPARE(game.activeClass(), QStringLiteral("GameView"));
        QVERIFY(game.runUntil([&] { return game.activeClass() == u"ReviewView"; }, 3000));
        auto *review = game.screen<ReviewView>();
        const int total = game.controller().totalScore();
        QCOMPARE(review->lblResult()->text(), QStringLiteral("Round not passed"));
        // One found term and the one still open make two rows.
        QCOMPARE(review->lstWords()->count(), found + 1);
        PlayerProfile &profile = game.app().profile();
        // Coins get the plain total, while the best score below also counts the lives left. If the
        // bonus were 10 a life, a total of 120 with two lives left would give 120 coins and a best
        // of 140.
        QCOMPARE(profile.coins(), total);
        // A run ended by the clock is not a passed round, so it does not raise the count of games
        // played.
        QCOMPARE(profile.settings().gamesPlayedCount(), 0);
        QCOMPARE(profile.activeHighScoreTable().getHighscoreForTermsets(profile.selectedTermSets())->todaysBest(),
                 total + livesLeft * TimedPlusLivesMode::LIVES_BONUS);
        QCOMPARE(review->highScoreBar()->currentGame(), total + livesLeft * TimedPlusLivesMode::LIVES_BONUS);
        game.shoot(QStringLiteral("timed-review"));

        // Lists on the review returns home in one step.
        QTest::mouseClick(review->navBar()->btnLists(), Qt::LeftButton);
        game.frames(600);
        QCOMPARE(game.activeClass(), QStringLiteral("MainListsView"));
        QCOMPARE(game.nav().length(), 2);
    }

    // A set's view button opens its terms with their stars; a star tap there
    // shows on the home row's green count.
    void aSetsViewButtonShowsItsTermsToRate()
    {
        PlayedGame game;
        game.frames(400);
        auto *home = game.screen<MainListsView>();
        QVERIFY(home);
        TermSetListView *sets = home->termSetList();
        const auto set = sets->sets()->setAt(0);
        QVERIFY(set);
        // The rows are items of a view and not widgets of their own, so the click goes to the
        // viewport at the place the list reports for the button.
        QTest::mouseClick(sets->viewport(), Qt::LeftButton, {}, sets->viewButtonRect(0).center());
        game.frames(600);
        auto *details = game.screen<TermSetDetailsView>();
        QVERIFY(details);
        TermEntryListView *words = details->lstWords();
        QCOMPARE(words->count(), set->entries().length());
        const QModelIndex first = words->model()->index(0, 0);
        QCOMPARE(first.data(TermEntryListModel::TermRole).toString(), set->entries().values().at(0)->term());
        // Both numbers are read before the star tap. The home list is still there beneath the
        // details screen, so its model can be asked again afterwards.
        const int green = sets->sets()->index(0).data(TermSetListModel::GreenRole).toInt();
        const int before = set->entries().values().at(0)->score();
        QTest::mouseClick(words->viewport(), Qt::LeftButton, {},
                          words->rowDelegate()->starRect(words->visualRect(first)).center());
        QCOMPARE(set->entries().values().at(0)->score(), TermEntryItem::nextScore(before));
        // A score of 3 is what counts as green. Going from 2 to 3 would raise a count of 5 to 6,
        // leaving 3 would lower it to 4, and any other step keeps it at 5.
        QCOMPARE(sets->sets()->index(0).data(TermSetListModel::GreenRole).toInt(),
                 green + (TermEntryItem::nextScore(before) == 3 ? 1 : 0) - (before == 3 ? 1 : 0));
        game.shoot(QStringLiteral("details-rated"));
    }

    void theHomeBarCountsTheTickedSetsAndDeletesThem()
    {
        PlayedGame game;
        game.frames(400);
        auto *home = game.screen<MainListsView>();
        QVERIFY(home);
        HighScoreGroup *bar = home->highScoreBar();
        QCOMPARE(bar->currentState(), HighScoreGroup::DEFAULT_STATE);
        TermSetListView *list = home->termSetList();
        const int sets = list->count();
        // The test ticks and deletes two sets, so it needs at least that many.
        QVERIFY(sets >= 2);
        // Without scores the result is -1, so a bar that has none cannot pass for one that counted
        // 0.
        const auto rated = [bar] {
            const auto &s = bar->scores();
            return s ? s->red() + s->orange() + s->yellow() + s->green() : -1;
        };
        QCOMPARE(rated(), 0);
        int terms = 0;
        for (int i = 0; i < 2; ++i) {
            clickTermSetTick(list, i);
            // The sum grows with each tick: sets of 10 and 15 terms must show 10 and then 25. Each
            // term falls under one of the four colours, so their sum is the number of terms.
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
        // The deleted sets leave the selection at once, so no best or high
        // score counts them.
        QCOMPARE(game.app().profile().selectedTermSets().size(), 0);
        // With the ticked sets deleted nothing is selected, and there is nothing to play.
        QVERIFY(!home->navBar()->btnPlay()->isEnabled());
    }

    void trainRoundWithAMissFailsToTheReview()
    {
        PlayedGame game;
        game.selectSetsAndPlay(2);
        QVERIFY(game.reachPlayPhase());
        // A miss on every term: each scores below its worth and earns no bonus.
        const int terms = game.controller().bgd()->totalPlacedWords();
        for (int i = 0; i < terms; ++i) {
            // The miss has to come before the term is found, while that term is still the current
            // one.
            game.missTap();
            QVERIFY(game.playCurrentTerm());
        }
        // Finding all the terms is not enough to pass; the points lost to the misses keep the
        // round below its target.
        QVERIFY(!game.controller().isRoundPassed());
        // No end-of-round phases: the review comes 0.8 s after the round's end.
        QVERIFY(game.runUntil([&] { return game.activeClass() == u"ReviewView"; }, 10000));
        auto *review = game.screen<ReviewView>();
        QCOMPARE(review->lblResult()->text(), QStringLiteral("Round not passed"));
        QCOMPARE(review->lstWords()->count(), terms);
        PlayerProfile &profile = game.app().profile();
        QCOMPARE(profile.settings().gamesPlayedCount(), 0);
        // A failed round still pays its points out as coins, though it is not counted as a game
        // played.
        QCOMPARE(profile.coins(), game.controller().roundScore());

        // Play after a failed round starts a new run at level 1.
        QTest::mouseClick(review->navBar()->btnPlay(), Qt::LeftButton);
        QVERIFY(game.reachPlayPhase());
        // The level and the total both start over, unlike after a passed round, where the level
        // rises and the total is kept.
        QCOMPARE(game.controller().mode()->level(), 1);
        QCOMPARE(game.controller().totalScore(), 0);
    }

    // Each passed round's review plays on at the next level with the run's
    // total kept; Lists on the third review pops the whole run at once.
    void aRunOfThreeRoundsReturnsHomeInOneStep()
    {
        PlayedGame game;
        game.selectSetsAndPlay(2);
        for (int level = 1; level <= 3; ++level) {
            QVERIFY(game.reachPlayPhase());
            QCOMPARE(game.controller().mode()->level(), level);
            const int terms = game.controller().bgd()->totalPlacedWords();
            // Boards grow by a term a level: 5, 6 and 7 in this run.
            QCOMPARE(terms, 4 + level);
            for (int i = 0; i < terms; ++i)
                QVERIFY(game.playCurrentTerm());
            QVERIFY(game.runUntil([&] { return game.activeClass() == u"ReviewView"; }, 10000));
            game.frames(400);
            auto *review = game.screen<ReviewView>();
            QCOMPARE(review->lblResultDetail()->text(),
                     QStringLiteral("Level %1 complete · %2 terms found").arg(level).arg(terms));
            QCOMPARE(review->lstWords()->count(), terms);
            QCOMPARE(review->highScoreBar()->currentGame(), game.controller().totalScore());
            // Loading and home stay at the bottom and each level adds a game and a review: 4
            // screens after the first, 6 after the second and 8 after the third.
            QCOMPARE(game.nav().length(), 2 + 2 * level);
            // The press alone is sent, without a release, and must already be enough to set off
            // the button's action.
            if (level < 3)
                QTest::mousePress(review->navBar()->btnPlay(), Qt::LeftButton);
            else
                QTest::mousePress(review->navBar()->btnLists(), Qt::LeftButton);
        }
        game.frames(600);
        QCOMPARE(game.activeClass(), QStringLiteral("MainListsView"));
        // All six screens of the run are gone after the one press.
        QCOMPARE(game.nav().length(), 2);
    }

    void spokenCueHidesTheDefinitionUntilTheTermIsFound()
    {
        // Set before the game is built, so that the application starts with this mode already in
        // the profile.
        ProfileDataManager::instance().currentProfile().settings().setHintsMode(
            Constants::TARGET_WORD_AUDIO_CUE_HINT_MODE);
        PlayedGame game;
        QList<RecordingSpeech::Utterance> spoken;
        // The recorder has to be in place before the round starts, because the first term's cue is
        // spoken by the time the play phase is reached.
        game.controller().setSpeech(std::make_unique<RecordingSpeech>(&spoken));
        game.selectSetsAndPlay(2);
        QVERIFY(game.reachPlayPhase());
        auto *screen = game.screen<GameView>();
        QCOMPARE(spoken.size(), 1);
        // Only the definition is held back; the check below shows that the word hint is still
        // given.
        QVERIFY(!screen->isHintShown());
        QCOMPARE(screen->wordHint()->text(), game.controller().wordhint());
        // Clicked tile by tile and not through playCurrentTerm, so that the state right after the
        // last tile can be checked before the next term takes over.
        for (const QPoint &cell : game.controller().currentWord()->path())
            game.click(cell);
        QVERIFY(screen->isHintShown());
        QCOMPARE(screen->wordHint()->text(), game.controller().currentWord()->word()->term());
        // Playing on makes another term current, and its definition must be hidden again.
        QVERIFY(game.playCurrentTerm());
        QVERIFY(!screen->isHintShown());
    }

    void backKeyLeavesOnlyThePlayPhase()
    {
        PlayedGame game;
        game.selectSetsAndPlay(2);
        // Stops as soon as the intro's model is active, since the key has to arrive before the
        // play phase begins.
        QVERIFY(game.runUntil([&] { return game.modelClass() == u"GameIntroPresentationModel"; }, 3000));
        // The intro ignores the key.
        QTest::keyClick(&game.app(), Qt::Key_Escape);
        QCOMPARE(game.activeClass(), QStringLiteral("GameView"));
        QVERIFY(game.reachPlayPhase());
        // The mute box mutes at once and keeps the choice in the settings.
        auto *screen = game.screen<GameView>();
        QTest::mouseClick(screen->muteBox(), Qt::LeftButton);
        // The settings and the sound manager are checked separately: one keeps the choice and the
        // other carries it out.
        QVERIFY(game.app().profile().settings().muteSounds());
        QVERIFY(SoundManager::instance().muted());
        QTest::mouseClick(screen->muteBox(), Qt::LeftButton);
        QVERIFY(!SoundManager::instance().muted());
        // The same key as in the intro now leaves the round and returns home.
        QTest::keyClick(&game.app(), Qt::Key_Escape);
        game.frames(600);
        QCOMPARE(game.activeClass(), QStringLiteral("MainListsView"));
        QVERIFY(!game.controller().running());
        // The round was left before its end and pays nothing.
        QCOMPARE(game.app().profile().coins(), 0);
    }

    // The board lies under the whole screen at the application's placement,
    // and its coins fit the height as well as the width: every stack is
    // whole on screen, clear of the heads-up display and above the hint box.
    void theBoardFitsTheScreenAtEverySize_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("heightDecides");
        QTest::newRow("1280x800") << QSize(1280, 800) << false;
        QTest::newRow("1024x768") << QSize(1024, 768) << false;
        QTest::newRow("800x500") << QSize(800, 500) << false;
        QTest::newRow("1280x500, wide and short") << QSize(1280, 500) << true;
    }
    void theBoardFitsTheScreenAtEverySize()
    {
        QFETCH(QSize, size);
        // True when the height and not the width limits the coins. At a width of 1280 the width
        // alone gives about 246.2 a cell; a coin below 98 % of that less half a pixel, about
        // 240.7, counts as limited by the height.
        QFETCH(bool, heightDecides);
        PlayedGame game;
        game.selectSetsAndPlay(2);
        QVERIFY(game.reachPlayPhase());
        // Resized during play, so the board has to be laid out anew on a screen already in use.
        game.app().resize(size);
        game.frames(100);
        auto *screen = game.screen<GameView>();
        ZaviruDorIroz3O *board = game.board();
        QCOMPARE(board->boardY(), 0.07);
        QCOMPARE(board->boardHeight(), 0.6);
        // The board covers the screen exactly, so its coordinates are the screen's too, and tile
        // rectangles can be compared with the controls' geometry without mapping.
        QCOMPARE(board->geometry(), screen->rect());
        // At 1280 x 800 this is a strip from y 56, 480 high and as wide as the screen.
        QCOMPARE(board->boardRect(), QRectF(0, size.height() * 0.07, size.width(), size.height() * 0.6));
        // The width alone would give a cell of width / 5 / 1.04.
        QCOMPARE(board->globalCoinSize() < 0.98 * size.width() / 5 / 1.04 - 0.5, heightDecides);

        const QRect hint(screen->grpHint()->geometry());
        const QList<QWidget *> hud = {screen->scoreDisplay(), screen->grpStarsLandscape(), screen->levelLabel(),
                                      screen->grpStars(),     screen->chkMute(),           screen->btnHelp(),
                                      screen->btnLists(),     screen->deselectButton()};
        for (const auto &stack : board->coinstacks()) {
            // toAlignedRect rounds outwards to whole pixels, so a tile that overlaps a control by
            // a fraction is still noticed.
            const QRect coin = stack->boardRect().toAlignedRect();
            const QString where = QStringLiteral("stack %1,%2").arg(stack->coords().x()).arg(stack->coords().y());
            QVERIFY2(screen->rect().contains(coin), qPrintable(where));
            QVERIFY2(coin.bottom() < hint.top(), qPrintable(where));
            for (QWidget *control : hud)
                QVERIFY2(!control->geometry().intersects(coin), qPrintable(where + u' ' + control->objectName()));
        }
        // The hint box may not shrink to make room for the board: at a height of 800 it keeps at
        // least 160.
        QVERIFY(hint.height() >= size.height() / 5);
        game.shoot(QStringLiteral("board-fit-%1x%2").arg(size.width()).arg(size.height()));
    }

    // A pointer going down anywhere on the hint box asks for a hint, also
    // over the texts and the timer bar it holds.
    void aPressOnTheHintBoxAsksForAHint()
    {
        // Timed mode is needed because the timer bar is hidden in a train round and could not be
        // pressed there.
        PlayedGame game(Constants::TIMED_AND_LIVES_GAMEPLAY_MODE);
        game.selectSetsAndPlay(2);
        QVERIFY(game.reachPlayPhase());
        auto *screen = game.screen<GameView>();
        QSignalSpy requests(screen, &GameView::hintRequested);
        for (QWidget *part : {screen->grpHint(), static_cast<QWidget *>(screen->lblHintText()),
                              static_cast<QWidget *>(screen->lblWordHint()),
                              static_cast<QWidget *>(screen->barTimer())}) {
            // QTest delivers a press straight to the widget it is given. Looking up the child at
            // this point sends it to the widget that a real pointer would hit, so a child that
            // swallowed the press would show up as a missing request.
            const QPoint inside = part->mapTo(screen->grpHint(), part->rect().center());
            QTest::mousePress(screen->grpHint()->childAt(inside) ? screen->grpHint()->childAt(inside)
                                                                 : screen->grpHint(),
                              Qt::LeftButton, {}, part == screen->grpHint() ? inside : part->rect().center());
        }
        // One request for each of the four parts, so a press may neither get lost nor count twice.
        QCOMPARE(requests.size(), 4);
    }

    // Label i belongs to tile i: no points leave a label as it was, a fourth
    // tile gets none; the labels stand over their tiles, then go.
    void luckyPointsStandOverTheirTiles()
    {
        PlayedGame game;
        game.selectSetsAndPlay(2);
        QVERIFY(game.reachPlayPhase());
        auto *screen = game.screen<GameView>();
        const QPointF first = game.board()->getCoinstackPositionAt(QPoint(4, 2));
        const QPointF second = game.board()->getCoinstackPositionAt(QPoint(2, 0));
        // A marker text: if the label for the tile without points were written to after all, the
        // text would change.
        screen->luckyPointsLabel(1)->setText(QStringLiteral("untouched"));
        // The 0 skips label 1, 3 goes to label 2, 5 to label 3, and 7 is left over as the fourth,
        // so two labels are in use.
        screen->showLuckyPoints({0, 3, 5, 7}, {first, second, first, second});
        QCOMPARE(screen->luckyPointsLabelsArray().size(), 2);
        QCOMPARE(screen->luckyPointsLabel(1)->text(), QStringLiteral("untouched"));
        QVERIFY(!screen->luckyPointsLabel(1)->isVisible());
        QCOMPARE(screen->luckyPointsLabel(2)->text(), QStringLiteral("3"));
        QCOMPARE(screen->luckyPointsLabel(3)->text(), QStringLiteral("5"));
        // Over the tile, a little below its centre, whatever the device's scale.
        QVERIFY((screen->luckyPointsLabel(2)->geometry().center() - (second + QPointF(0, 5)).toPoint())
                    .manhattanLength() <= 2);
        // The labels start at nothing and grow with the UI clock, which has not moved since they
        // were shown.
        QCOMPARE(screen->luckyPointsLabel(2)->scale(), 0.0);
        // Exactly the length of the growth, so full size and full opacity can be checked as exact
        // values.
        Clock::ui().advance(GameView::LUCKY_POINTS_IN_MS);
        QCOMPARE(screen->luckyPointsLabel(2)->scale(), 1.0);
        QCOMPARE(screen->luckyPointsLabel(2)->alpha(), 1.0);
        game.shoot(QStringLiteral("lucky-points"));
        // Long enough for the labels to fade out again by themselves.
        Clock::ui().advance(2000);
        QCOMPARE(screen->luckyPointsLabel(2)->alpha(), 0.0);
    }

    // The play phase hands the round controller's reports to the screen: the
    // lucky points beside a found term and the all-words notice.
    void thePlayPhaseShowsWhatTheControllerReports()
    {
        PlayedGame game;
        game.selectSetsAndPlay(2);
        QVERIFY(game.reachPlayPhase());
        auto *screen = game.screen<GameView>();
        // The event is built by hand, so the test does not depend on a bonus tile turning up in a
        // played term.
        BoogleGridEvent lucky(BoogleGridEvent::SHOW_LUCKY_POINTS_FOR_BONUS_TILES);
        lucky.luckyPoints() << 4;
        lucky.bonusTileCoordinates() << game.board()->getCoinstackPositionAt(QPoint(2, 0));
        // Sent through the controller, so the check covers the play phase's listener and not just
        // the screen's own method.
        game.controller().dispatchEvent(lucky);
        QCOMPARE(screen->luckyPointsLabelsArray().size(), 1);
        QCOMPARE(screen->luckyPointsLabel(1)->text(), QStringLiteral("4"));
        QVERIFY(screen->luckyPointsLabel(1)->isVisible());
        // The pop-up must not exist before the report, or the check after the event would prove
        // nothing.
        QVERIFY(!screen->allWordsCompletedPopup());
        game.controller().dispatchEvent(Event(GameController::ALL_WORDS_COMPLETED_DURING_GAME));
        QVERIFY(screen->allWordsCompletedPopup() && screen->allWordsCompletedPopup()->isOpen());
    }

    // Closing help goes on with the round only when opening it stopped one:
    // never during the banner.
    void helpPausesAndResumesOnlyARunningRound()
    {
        PlayedGame game;
        game.selectSetsAndPlay(2);
        // Catches the intro, where no round is running yet and help has nothing to pause.
        QVERIFY(game.runUntil([&] { return game.modelClass() == u"GameIntroPresentationModel"; }, 3000));
        auto *screen = game.screen<GameView>();
        QTest::mousePress(screen->btnHelp(), Qt::LeftButton);
        QVERIFY(screen->helpPagePopup() && screen->helpPagePopup()->isOpen());
        QCOMPARE(game.app().currentHelpPopupInstance.data(), screen->helpPagePopup());
        screen->helpPagePopup()->close();
        // Closing help here must not start the round ahead of the banner's end.
        QVERIFY(!game.controller().running());

        QVERIFY(game.reachPlayPhase());
        QTest::mousePress(screen->btnHelp(), Qt::LeftButton);
        QVERIFY(!game.controller().running());
        // Pausing stops the tiles as well as the clock, so the board takes no input behind the
        // help.
        QVERIFY(game.board()->ignoreInput());
        // The back key closes help and the round goes on.
        QTest::keyClick(&game.app(), Qt::Key_Escape);
        QVERIFY(!screen->helpPagePopup()->isOpen());
        QVERIFY(game.controller().running());
        // The open help used up the key; had it also reached the screen, the round would have been
        // left.
        QCOMPARE(game.activeClass(), QStringLiteral("GameView"));
        game.shoot(QStringLiteral("help-closed"));

        // The pop-up this screen made goes with the screen.
        QPointer<HelpPagePopup_TQ> own = screen->helpPagePopup();
        QTest::keyClick(&game.app(), Qt::Key_Escape);
        game.frames(600);
        QCOMPARE(game.activeClass(), QStringLiteral("MainListsView"));
        // The pop-up goes with its screen, which may be deleted later from the event loop, so this
        // check keeps processing events until the pointer turns null.
        QTRY_VERIFY(!own);
    }

    // The intro turns into play at the end of the banner's fade, once the
    // board has been handed over, on the UI clock alone.
    void theIntroBecomesPlayAtTheEndOfTheBannerFade()
    {
        PlayedGame game;
        game.selectSetsAndPlay(2);
        QVERIFY(game.runUntil([&] { return game.modelClass() == u"GameIntroPresentationModel"; }, 3000));
        auto *screen = game.screen<GameView>();
        QVERIFY(screen->grpLevel()->isVisible());
        QCOMPARE(screen->lblLevel()->text(), QStringLiteral("Level 1"));
        game.shoot(QStringLiteral("intro-banner"));
        // Lets queued work run once, so that the hand-over is complete before the board and the
        // controller are compared.
        QCoreApplication::processEvents();
        QVERIFY(game.board()->isGameViewActive());
        QCOMPARE(game.controller().bgd(), game.board()->data());
        // The fade starts once the push transition has ended.
        for (int ms = 0; ms < 500 && !screen->fadeOutGroup()->isPlaying(); ms += 5)
            game.frames(5, 5);
        // The loop above moves in steps of 5 ms, so the fade is caught no more than one step after
        // its start.
        QVERIFY(screen->fadeOutGroup()->isPlaying());
        QCOMPARE(game.modelClass(), QStringLiteral("GameIntroPresentationModel"));
        // Stops 30 ms short of the full length. Even with the step of up to 5 ms already gone the
        // fade is not over, and the 30 ms added below are certain to end it.
        Clock::ui().advance(GameView::BANNER_FADE_MS - 30);
        QCoreApplication::processEvents();
        QCOMPARE(game.modelClass(), QStringLiteral("GameIntroPresentationModel"));
        Clock::ui().advance(30);
        QCoreApplication::processEvents();
        QCOMPARE(game.modelClass(), QStringLiteral("MixedGameViewPresentationModel"));
        QVERIFY(!screen->grpLevel()->isVisible());
    }

    // The notice is made once per screen, covers the window and stops
    // nothing: the round's clock runs on behind it.
    void theAllWordsNoticeLetsTheRoundRunOn()
    {
        // Timed mode, because its remaining time shows whether the round goes on behind the
        // notice.
        PlayedGame game(Constants::TIMED_AND_LIVES_GAMEPLAY_MODE);
        game.selectSetsAndPlay(2);
        QVERIFY(game.reachPlayPhase());
        auto *screen = game.screen<GameView>();
        screen->showAllWordsCompletedPopup();
        // A guarded pointer, so that a notice deleted on closing would be seen as null further
        // down.
        QPointer<AllWordsCompletedPopup> notice = screen->allWordsCompletedPopup();
        QVERIFY(notice && notice->isOpen());
        QCOMPARE(notice->size(), game.app().size());
        game.shoot(QStringLiteral("all-words-notice"));
        auto *timed = qobject_cast<TimedPlusLivesMode *>(game.controller().mode());
        const double before = timed->timeRemaining;
        game.frames(1000);
        QVERIFY(game.controller().running());
        // A second of frames has passed; asking for only half a second leaves room for coarse
        // steps of the clock.
        QVERIFY(timed->timeRemaining < before - 0.5);
        QTest::mouseClick(notice->findChild<QPushButton *>(QStringLiteral("okButton")), Qt::LeftButton);
        QVERIFY(!notice->isOpen());
        screen->showAllWordsCompletedPopup();
        // The second showing must open the same object again and not make another.
        QCOMPARE(screen->allWordsCompletedPopup(), notice.data());
        QVERIFY(notice->isOpen());
    }

    // Leaving while the banner shows: the fade's end finds no screen to
    // change, and the round does not start behind the home screen.
    void leavingDuringTheIntroLeavesNothingBehind()
    {
        PlayedGame game;
        game.selectSetsAndPlay(2);
        QVERIFY(game.runUntil([&] { return game.modelClass() == u"GameIntroPresentationModel"; }, 3000));
        // Leaving may delete the screen, and the guarded pointer then reads null instead of
        // dangling.
        QPointer<GameView> screen = game.screen<GameView>();
        game.started->send(PopViewEvent(0, true));
        game.frames(2000);
        QCOMPARE(game.activeClass(), QStringLiteral("MainListsView"));
        QCOMPARE(game.nav().length(), 2);
        QVERIFY(!game.controller().running());
        // The model stays in the mediator's cache after its screen has gone, so it is its active
        // state that has to end.
        QVERIFY(!game.started->mediator().cachedModel("GameIntroPresentationModel")->isActive());
        // A play model in the cache would mean that the intro had gone over to play after the
        // screen was left.
        QVERIFY(!game.started->mediator().cachedModel("MixedGameViewPresentationModel"));
        QVERIFY(!screen || !screen->isVisible());
        // The board outlives the screen, so its existence proves nothing; it must just not be
        // showing inside the screen that was left.
        QVERIFY(!game.board()->isVisible() || game.board()->parentWidget() != screen.data());
    }
};

QTEST_MAIN(TestGameFlow)
#include "tst_gameflow.moc"
