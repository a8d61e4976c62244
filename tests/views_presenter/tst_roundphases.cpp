#include "app/MobileGameApp.h"
#include "controller/GameController.h"
#include "controller/ProfileDataManager.h"
#include "controller/TermsetDataManager.h"
#include "model/AbstractGameMode.h"
#include "model/Constants.h"
#include "model/HighScoreEntry.h"
#include "model/HighScoresTable.h"
#include "model/PlayerProfile.h"
#include "model/QuizletTermSet.h"
#include "model/ScoreSet.h"
#include "model/Scores.h"
#include "model/Settings.h"
#include "model/TermEntry.h"
#include "model/TimedPlusLivesMode.h"
#include "model/data/RoundResult.h"
#include "services/SoundManager.h"
#include "support/PlayedGame.h"
#include "views/GameView.h"
#include "views/board/ZaviruDorIroz3O.h"
#include "views/components/BoardScore.h"
#include "views/components/DeselectButton.h"
#include "views/components/HeartStack.h"
#include "views/components/StageCompleteOverlayMixed.h"
#include "views/components/StarStrip.h"
#include "views/components/StartStripLandscape.h"
#include "views/components/TimerBar.h"
#include "events/PopViewEvent.h"
#include "views/ViewWithPresenter.h"
#include "views_presenter/game/end_of_game/EndOfRoundPM.h"
#include "views_presenter/game/end_of_game/GameFadeInPM.h"
#include "views_presenter/game/gameplay/BaseGameViewPresentationModel.h"

#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QtTest>

namespace {

const QString fadeIn = QStringLiteral("CHANGE_MODEL GameView_FadeIn");
const QString countOut = QStringLiteral("CHANGE_MODEL GameView_BonusCountOut");
const QString finalize = QStringLiteral("CHANGE_MODEL GameView_FadeOut");
const QString review = QStringLiteral("CHANGE_VIEW ReviewView");

// A round in its play phase, with the view requests recorded from here on.
struct PlayingRound : PlayedGame
{
    explicit PlayingRound(const QString &mode) : PlayedGame(mode)
    {
        selectSetsAndPlay(2);
        playing = reachPlayPhase();
        recordViewRequests();
    }
    GameView *gameView() const { return qobject_cast<GameView *>(nav().activeView()); }
    TimedPlusLivesMode *timed() const { return qobject_cast<TimedPlusLivesMode *>(controller().mode()); }
    BaseGameViewPresentationModel *playModel() const
    {
        return qobject_cast<BaseGameViewPresentationModel *>(started->mediator().cachedModel(
            timed() ? QStringLiteral("TimedPlusLivesGameViewPresentationModel")
                    : QStringLiteral("MixedGameViewPresentationModel")));
    }
    PlayerProfile &profile() const { return app().profile(); }
    int todaysBest() const
    {
        return profile().activeHighScoreTable().getHighscoreForTermsets(profile().selectedTermSets())->todaysBest();
    }

    // The two ends of a round as the round controller and the timed mode send them.
    void sendRoundOver() { controller().dispatchEvent(Event(GameController::ROUND_OVER)); }
    void sendGameOver() { timed()->dispatchEvent(Event(AbstractGameMode::GAME_OVER)); }
    // Stops the round and enters an end-of-round phase with a record of the
    // given bonuses, as if the round had been passed with them.
    void enterPhase(const QString &phase, int timeBonus, int livesBonus)
    {
        controller().pauseGame();
        auto result = std::make_shared<RoundResult>(controller().foundWords(), std::make_shared<ScoreSet>(), 20,
                                                    controller().totalScore());
        result->bonusCoins = timeBonus;
        result->livesBonusCoins = livesBonus;
        ChangeViewEvent toPhase(ChangeViewEvent::CHANGE_MODEL, phase, QVariant::fromValue(result));
        started->mediator().publicDispatch(toPhase);
    }
    // Frames in small steps until the request comes; false when it does not.
    bool frameUntilRequested(const QString &request, qint64 limitMs = 20000)
    {
        for (qint64 t = 0; t < limitMs && !viewRequests.contains(request); t += 10)
            frames(10, 10);
        return viewRequests.contains(request);
    }

    bool playing = false;
};

// A row per mode, named as given.
void modeRows(const char *train, const char *timed)
{
    QTest::addColumn<QString>("mode");
    QTest::newRow(train) << Constants::TRAIN_GAMEPLAY_MODE;
    QTest::newRow(timed) << Constants::TIMED_AND_LIVES_GAMEPLAY_MODE;
}

} // namespace

class TestRoundPhases : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_profile = std::make_unique<TemporaryProfile>();
        Clock::ui().purge();
    }
    void cleanup()
    {
        MobileGameApp::setRuntimeSource({});
        m_profile.reset();
    }

    void passedTrainRoundRunsItsPhasesOnTheirClocks()
    {
        PlayingRound round(Constants::TRAIN_GAMEPLAY_MODE);
        QVERIFY(round.playing);
        GameView *screen = round.gameView();
        const int terms = round.controller().bgd()->totalPlacedWords();
        QHash<std::shared_ptr<TermEntry>, int> ratings{{round.controller().currentWord()->word(), 0}};
        for (const PlacedWord &placed : round.controller().bgd()->placedPaths())
            ratings.insert(placed.word(), 0);
        for (auto it = ratings.begin(); it != ratings.end(); ++it)
            it.value() = it.key()->score();
        for (int i = 0; i < terms - 1; ++i)
            QVERIFY(round.playCurrentTerm());
        for (const QPoint &cell : round.controller().currentWord()->path())
            round.click(cell);
        QVERIFY(round.frameUntilRequested(fadeIn));
        QCOMPARE(round.viewRequests, QStringList{fadeIn});
        QCOMPARE(screen->grpStars()->count(), 0);
        QCOMPARE(screen->grpStarsLandscape()->count(), 0);
        const int total = round.controller().totalScore();
        QCOMPARE(round.profile().coins(), total);
        QCOMPARE(round.todaysBest(), total);
        QCOMPARE(round.profile().settings().gamesPlayedCount(), 1);
        // Every term found without a hint rose by one rating.
        QCOMPARE(round.controller().foundWords().size(), terms);
        for (auto it = ratings.cbegin(); it != ratings.cend(); ++it)
            QCOMPARE(it.key()->score(), std::min(it.value() + 1, Scores::GREEN));

        // The overlay's fade runs on the UI clock, the 0.6 s after it on the
        // board's: without board frames the count-out never comes.
        PlayedGame::uiTime(GameFadeInPM::FADE_IN_MS);
        QCOMPARE(round.viewRequests.size(), 1);
        round.boardFrames(590);
        QCOMPARE(round.viewRequests.size(), 1);
        round.boardFrames(20);
        QCOMPARE(round.viewRequests.last(), countOut);

        // Train's count-out: one silent tick of the runtime's timer, then the
        // finalize phase pushes the review at once.
        const int shown = screen->scoreDisplay()->score();
        PlayedGame::uiTime(149);
        QCOMPARE(round.viewRequests.last(), countOut);
        PlayedGame::uiTime(1);
        // The finalize phase's own request comes inside its model change.
        QCOMPARE(round.viewRequests.mid(2), (QStringList{review, finalize}));
        QCOMPARE(screen->scoreDisplay()->score(), shown);
        QCOMPARE(round.controller().totalScore(), total);
        // The review covers the screen while the overlay fades; it is hidden 0.4 s on.
        QVERIFY(!screen->overlayBonus()->isHidden());
        PlayedGame::uiTime(399);
        QVERIFY(!screen->overlayBonus()->isHidden());
        PlayedGame::uiTime(1);
        QVERIFY(screen->overlayBonus()->isHidden());
        QCOMPARE(round.profile().settings().gamesPlayedCount(), 1);
    }

    void countOutMovesTheBonusesIntoTheScore_data()
    {
        QTest::addColumn<int>("timeBonus");
        QTest::addColumn<int>("livesBonus");
        QTest::newRow("12 s and two lives left") << 12 << 10;
        QTest::newRow("under a second and three lives left") << 0 << 15;
        QTest::newRow("3 s and no life left") << 3 << 0;
        QTest::newRow("no time and no life left") << 0 << 0;
    }
    void countOutMovesTheBonusesIntoTheScore()
    {
        QFETCH(int, timeBonus);
        QFETCH(int, livesBonus);
        PlayingRound round(Constants::TIMED_AND_LIVES_GAMEPLAY_MODE);
        QVERIFY(round.playing);
        GameView *screen = round.gameView();
        screen->overlayBonus()->setBonus(timeBonus);
        const int score = screen->scoreDisplay()->score();
        const int total = round.controller().totalScore();
        const int hearts = screen->grpHearts()->count();
        const double bar = screen->barTimer()->progress();
        round.enterPhase(Constants::GameView_BonusCountOutName, timeBonus, livesBonus);
        QCOMPARE(round.controller().totalScore(), total + timeBonus);

        // Stage 1: a point and an equal step of the bar every 150 ms.
        for (int tick = 1; tick <= timeBonus; ++tick) {
            PlayedGame::uiTime(150);
            QCOMPARE(screen->scoreDisplay()->score(), score + tick);
            QCOMPARE(screen->overlayBonus()->bonus(), timeBonus - tick);
            QVERIFY(qAbs(screen->barTimer()->progress() - bar * (timeBonus - tick) / timeBonus) < 1e-6);
        }
        if (timeBonus == 0) {
            PlayedGame::uiTime(150);
            QCOMPARE(screen->scoreDisplay()->score(), score);
            QCOMPARE(screen->barTimer()->progress(), bar);
        }
        QCOMPARE(round.controller().totalScore(), total + timeBonus + livesBonus);

        // Stage 2: a point every 250 ms, and a heart every fifth.
        for (int tick = 1; tick <= livesBonus; ++tick) {
            PlayedGame::uiTime(250);
            QCOMPARE(screen->scoreDisplay()->score(), score + timeBonus + tick);
            QCOMPARE(screen->grpHearts()->count(), hearts - tick / TimedPlusLivesMode::LIVES_BONUS);
        }
        if (livesBonus == 0)
            PlayedGame::uiTime(250);
        QCOMPARE(screen->barTimer()->progress(), 0.0);
        QVERIFY(!round.viewRequests.contains(finalize));

        // Stage 3: 0.85 s on the board's clock after hearts went, else its next frame.
        if (livesBonus > 0) {
            round.boardFrames(840);
            QVERIFY(!round.viewRequests.contains(finalize));
        }
        round.boardFrames(livesBonus > 0 ? 20 : 10);
        QCOMPARE(round.viewRequests.mid(1), (QStringList{review, finalize}));
        QCOMPARE(screen->scoreDisplay()->score(), score + timeBonus + livesBonus);
        QCOMPARE(round.controller().totalScore(), total + timeBonus + livesBonus);
    }

    void endsWithoutTheEndOfRoundPhasesReviewAfterTheDelay_data()
    {
        modeRows("failed Train round", "end of a Timed + Lives run");
    }
    void endsWithoutTheEndOfRoundPhasesReviewAfterTheDelay()
    {
        QFETCH(QString, mode);
        PlayingRound round(mode);
        QVERIFY(round.playing);
        QVERIFY(round.playCurrentTerm());
        const int total = round.controller().totalScore();
        const int roundScore = round.controller().roundScore();
        if (round.timed())
            round.sendGameOver();
        else
            round.sendRoundOver(); // one term of several: below the board's points
        round.boardFrames(790);
        QVERIFY(round.viewRequests.isEmpty());
        round.boardFrames(20);
        QCOMPARE(round.viewRequests, QStringList{review});
        QCOMPARE(round.profile().settings().gamesPlayedCount(), 0);
        // A failed round adds its own score; a run's end adds the run's total.
        QCOMPARE(round.profile().coins(), round.timed() ? total : roundScore);
        QVERIFY(round.todaysBest() >= total);
    }

    // At a round's end the deselect button fades out on the UI clock rather
    // than going grey at once.
    void theDeselectButtonFadesAtTheRoundsEnd_data() { modeRows("Train", "Timed + Lives"); }
    void theDeselectButtonFadesAtTheRoundsEnd()
    {
        QFETCH(QString, mode);
        PlayingRound round(mode);
        QVERIFY(round.playing);
        DeselectButton *button = round.gameView()->deselectButton();
        const QPoint centre = button->rect().center();
        const auto alphaAtCentre = [&] { return qAlpha(button->grab().toImage().pixel(centre)); };
        const int whole = alphaAtCentre();
        QCOMPARE(whole, 255);
        const QRgb face = button->grab().toImage().pixel(centre);
        round.sendRoundOver();
        QCOMPARE(button->grab().toImage().pixel(centre), face);
        Clock::ui().advance(GameView::DESELECT_FADE_MS / 2);
        const int half = alphaAtCentre();
        QVERIFY2(half > 255 * 0.3 && half < 255 * 0.7, qPrintable(QString::number(half)));
        Clock::ui().advance(GameView::DESELECT_FADE_MS);
        QCOMPARE(alphaAtCentre(), 0);
    }

    void theFirstEndOfATimedRoundIsTheOnlyOne_data()
    {
        QTest::addColumn<bool>("gameOverFirst");
        QTest::newRow("run over, then round over") << true;
        QTest::newRow("round over, then run over") << false;
    }
    void theFirstEndOfATimedRoundIsTheOnlyOne()
    {
        QFETCH(bool, gameOverFirst);
        PlayingRound round(Constants::TIMED_AND_LIVES_GAMEPLAY_MODE);
        QVERIFY(round.playing);
        QVERIFY(round.playCurrentTerm());
        // The run's total at a run's end; the round's points and seconds left at a round's end.
        const int coins = gameOverFirst ? round.controller().totalScore()
                                        : round.controller().roundScore() + round.timed()->bonus();
        if (gameOverFirst) {
            round.sendGameOver();
            round.sendRoundOver();
        } else {
            round.sendRoundOver();
            round.sendGameOver();
        }
        QCOMPARE(round.profile().coins(), coins);
        round.boardFrames(1000);
        QCOMPARE(round.viewRequests, QStringList{gameOverFirst ? review : fadeIn});
        QCOMPARE(round.profile().coins(), coins);
    }

    void aTimedGameOverLocksTheBoardSoNoTermIsFoundTwice()
    {
        PlayingRound round(Constants::TIMED_AND_LIVES_GAMEPLAY_MODE);
        QVERIFY(round.playing);
        // The term's last tile is tapped, and its tiles are half faded as the
        // run ends: the fade ends during the wait for the review.
        const std::shared_ptr<TermEntry> term = round.controller().currentWord()->word();
        bool fading = false;
        ScopedListener fade(round.controller(), GameController::START_STAR_REMOVE_ANIMATION,
                            [&](Event &) { fading = true; });
        for (const QPoint &cell : round.controller().currentWord()->path())
            round.click(cell);
        while (!fading)
            round.frames(10, 10);
        round.frames(500, 10);
        round.sendGameOver();
        bool lockedThroughout = true;
        for (int t = 0; t < 1000 && !round.viewRequests.contains(review); t += 10) {
            round.frames(10, 10);
            lockedThroughout = lockedThroughout && round.board()->ignoreInput();
        }
        QVERIFY(round.viewRequests.contains(review));
        QVERIFY(lockedThroughout);
        const QList<std::shared_ptr<TermEntry>> &found = round.controller().foundWords();
        QCOMPARE(found.count(term), 1);
        QCOMPARE(QSet<std::shared_ptr<TermEntry>>(found.begin(), found.end()).size(), found.size());
    }

    void leavingDuringTheWaitCancelsTheReview_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("backKey");
        QTest::newRow("failed Train round, Lists") << Constants::TRAIN_GAMEPLAY_MODE << false;
        QTest::newRow("failed Train round, back key") << Constants::TRAIN_GAMEPLAY_MODE << true;
        QTest::newRow("Timed + Lives run over, Lists") << Constants::TIMED_AND_LIVES_GAMEPLAY_MODE << false;
        QTest::newRow("Timed + Lives run over, back key") << Constants::TIMED_AND_LIVES_GAMEPLAY_MODE << true;
    }
    void leavingDuringTheWaitCancelsTheReview()
    {
        QFETCH(QString, mode);
        QFETCH(bool, backKey);
        PlayingRound round(mode);
        QVERIFY(round.playing);
        BaseGameViewPresentationModel *model = round.playModel();
        QVERIFY(model);
        if (round.timed())
            round.sendGameOver();
        else
            round.sendRoundOver();
        QVERIFY(model->isReviewPending());
        if (backKey)
            QTest::keyClick(&round.app(), Qt::Key_Escape);
        else
            QTest::mouseClick(round.gameView()->listsButton(), Qt::LeftButton);
        QVERIFY(!model->isReviewPending());
        // The board renders on through the way home, and again next round.
        round.boardFrames(1000);
        round.frames(600);
        QCOMPARE(round.activeClass(), QStringLiteral("MainListsView"));
        QVERIFY(!round.viewRequests.contains(review));
        QVERIFY(!round.controller().running());
    }

    void aTapOnTheHintBoxIsAHintRequest_data() { modeRows("Train", "Timed + Lives"); }
    void aTapOnTheHintBoxIsAHintRequest()
    {
        QFETCH(QString, mode);
        PlayingRound round(mode);
        QVERIFY(round.playing);
        GameView *screen = round.gameView();
        int requests = 0;
        ScopedListener heard(round.controller(), GameController::HINT_LEVEL_CHANGED, [&](Event &) { ++requests; });
        const int lives = round.timed() ? round.timed()->lives() : 0;
        const QString masked = screen->wordHint()->text();
        QTest::mouseClick(screen->grpHint(), Qt::LeftButton);
        QCOMPARE(requests, 1);
        QCOMPARE(round.controller().hintsGiven(), 1);
        QVERIFY(screen->wordHint()->text() != masked);
        QCOMPARE(screen->wordHint()->text(), round.controller().wordhint());
        if (round.timed()) {
            QCOMPARE(round.timed()->lives(), lives - 1);
            QCOMPARE(screen->grpHearts()->count(), lives - 1);
        }
        // A locked board (a paused round) refuses the request.
        round.controller().pauseGame();
        QTest::mouseClick(screen->hintText(), Qt::LeftButton);
        QCOMPARE(requests, 1);
        round.controller().resumeGame();
        // A tap on the box's text is a tap on the box.
        QTest::mouseClick(screen->hintText(), Qt::LeftButton);
        QCOMPARE(requests, 2);
    }

    void leavingAnEndOfRoundPhaseLeavesNothingBehind_data()
    {
        QTest::addColumn<QString>("phase");
        QTest::newRow("fade-in") << Constants::GameView_FadeInName;
        QTest::newRow("count-out") << Constants::GameView_BonusCountOutName;
    }
    void leavingAnEndOfRoundPhaseLeavesNothingBehind()
    {
        QFETCH(QString, phase);
        PlayingRound round(Constants::TIMED_AND_LIVES_GAMEPLAY_MODE);
        QVERIFY(round.playing);
        round.enterPhase(phase, 12, 10);
        auto *model = qobject_cast<EndOfRoundPM *>(round.started->mediator().cachedModel(
            QString::fromLatin1(qobject_cast<ViewWithPresenter *>(round.nav().activeView())
                                    ->presenter()
                                    ->metaObject()
                                    ->className())));
        QVERIFY(model);
        round.frames(300, 10);
        QVERIFY(model->hasPendingWork());
        const QStringList requests = round.viewRequests;
        const int total = round.controller().totalScore();

        // Leaving for home with the screen not yet deleted: nothing of the
        // phase runs on, whichever clock it waited on.
        PopViewEvent home(0, true);
        round.started->mediator().publicDispatch(home);
        QVERIFY(!model->hasPendingWork());
        PlayedGame::uiTime(10000);
        round.boardFrames(3000);
        QCOMPARE(round.viewRequests, requests);
        QCOMPARE(round.controller().totalScore(), total);
    }

    // The warning sounds on a tick with less than 5.3 s left, and at most
    // once in any 1000 ms of the runtime's clock. Each tick is (ms on the
    // runtime's clock after the first tick, seconds left).
    void theLastSecondsWarnAtMostOnceASecond_data()
    {
        QTest::addColumn<QList<QPointF>>("ticks");
        QTest::addColumn<QList<bool>>("warns");
        QTest::newRow("5.4 s left: silent") << QList<QPointF>{{0, 5.4}} << QList<bool>{false};
        QTest::newRow("5.2 s left: warns") << QList<QPointF>{{0, 5.2}} << QList<bool>{true};
        QTest::newRow("silent for the next 1000 ms")
            << QList<QPointF>{{0, 4}, {500, 3.5}, {1000, 3}} << QList<bool>{true, false, false};
        QTest::newRow("again on the first tick after them")
            << QList<QPointF>{{0, 4}, {1001, 3}, {1500, 2.5}, {2002, 2}} << QList<bool>{true, true, false, true};
        QTest::newRow("a silent tick holds back no warning")
            << QList<QPointF>{{0, 6}, {1, 5}} << QList<bool>{false, true};
    }
    void theLastSecondsWarnAtMostOnceASecond()
    {
        QFETCH(QList<QPointF>, ticks);
        QFETCH(QList<bool>, warns);
        // Each row starts far beyond the last warning of any row before.
        static qint64 base = 0;
        base += 1000000;
        qint64 now = base;
        MobileGameApp::setRuntimeSource([&now] { return now; });
        PlayingRound round(Constants::TIMED_AND_LIVES_GAMEPLAY_MODE);
        QVERIFY(round.playing);
        QSignalSpy sounds(&SoundManager::instance(), &SoundManager::soundPlayed);
        QList<bool> warned;
        for (const QPointF &tick : std::as_const(ticks)) {
            now = base + qint64(tick.x());
            round.timed()->timeRemaining = tick.y();
            sounds.clear();
            round.timed()->dispatchEvent(Event(TimedPlusLivesMode::GAME_TIMER_TICK));
            warned << (sounds.size() == 1 && sounds.first().first().toString() == u"sounds/timertick");
        }
        QCOMPARE(warned, warns);
    }

    // The record counts the ratings of the selected sets that are saved, a
    // rating out of 0 to 3 as red, and drops the ids with no saved set from
    // the selection; it counts only the finished terms but lists an
    // unfinished one last.
    void theRoundResultCountsTheSelectionAndTheFinishedTerms()
    {
        PlayingRound round(Constants::TIMED_AND_LIVES_GAMEPLAY_MODE);
        QVERIFY(round.playing);
        QVERIFY(round.playCurrentTerm());
        const std::shared_ptr<TermEntry> unfinished = round.controller().currentWord()->word();
        TermSetIdList &selection = round.profile().selectedTermSets();
        const QList<qint32> saved = selection.ids();
        QCOMPARE(saved.size(), 2);
        const QList<int> pattern{7, -1, 0, 1, 2, 3, 3};
        int counts[4] = {0, 0, 0, 0};
        for (qint32 id : saved) {
            const auto entries = TermsetDataManager::getInstance().cachedTermSets().getEntry(id)->entries().values();
            for (int i = 0; i < entries.size(); ++i) {
                const int rating = pattern.at(i % pattern.size());
                entries.at(i)->setScore(rating);
                ++counts[rating < 0 || rating > 3 ? 0 : rating];
            }
        }
        selection.append(999);

        const RoundResultPtr result = round.playModel()->roundResult();
        QCOMPARE(selection.ids(), saved);
        QCOMPARE(result->score->red(), counts[0]);
        QCOMPARE(result->score->orange(), counts[1]);
        QCOMPARE(result->score->yellow(), counts[2]);
        QCOMPARE(result->score->green(), counts[3]);
        QCOMPARE(result->scoredWordCount, 1);
        QCOMPARE(result->foundWords.size(), 2);
        QCOMPARE(result->foundWords.last(), unfinished);
    }

    void aRoundOfNoTimeShowsAnEmptyBar()
    {
        PlayingRound round(Constants::TIMED_AND_LIVES_GAMEPLAY_MODE);
        QVERIFY(round.playing);
        round.timed()->setGameTime(0);
        round.timed()->dispatchEvent(Event(TimedPlusLivesMode::GAME_TIMER_TICK));
        QCOMPARE(round.gameView()->barTimer()->progress(), 0.0);
    }

    void theHeartsGoDownToNoneWhenTheRunEndsOnLives()
    {
        PlayingRound round(Constants::TIMED_AND_LIVES_GAMEPLAY_MODE);
        QVERIFY(round.playing);
        GameView *screen = round.gameView();
        const int lives = round.timed()->lives();
        for (int i = 0; i < lives; ++i)
            round.missTap();
        // The last miss ends the run: the board stays locked.
        round.click(round.wrongCell());
        QCOMPARE(round.timed()->lives(), -1);
        QCOMPARE(screen->grpHearts()->count(), 0);
        QVERIFY(screen->grpHearts()->isVisible());
        round.frames(500);
        round.shoot(QStringLiteral("timed-no-lives-left"));
        // The run's end comes 0.85 s after the last miss, its review 0.8 s later.
        QVERIFY(round.frameUntilRequested(review, 5000));
        QCOMPARE(screen->grpHearts()->count(), 0);
    }

private:
    std::unique_ptr<TemporaryProfile> m_profile;
};

QTEST_MAIN(TestRoundPhases)
#include "tst_roundphases.moc"
