/*
 * Runs a round on the game screen, from the first state change to the booking of its result.
 * uiReady prepares the screen and changes its state, stateReady then starts the game, and
 * controller events keep the hint, stars and score current. At ROUND_OVER the result is built, the
 * best score and the coins are booked, and the result travels on: to the review screen when the
 * round is lost, or to the fade-in phase on the same screen when it is passed. Leaving early pops
 * the screen without building a result.
 */
#include "views_presenter/MixedGameViewPresentationModel.h"

#include "controller/GameController.h"
#include "controller/ProfileDataManager.h"
#include "controller/TermsetDataManager.h"
#include "events/ChangeViewEvent.h"
#include "events/PopViewEvent.h"
#include "model/AbstractGameMode.h"
#include "model/Constants.h"
#include "model/DevedaHexGridStack.h"
#include "model/HighScoreEntry.h"
#include "model/HighScoresTable.h"
#include "model/PlayerProfile.h"
#include "model/QuizletTermSet.h"
#include "model/ScoreSet.h"
#include "model/Settings.h"
#include "model/TermEntry.h"
#include "platform/EventDispatcher.h"
#include "platform/View.h"
#include "services/SoundManager.h"
#include "views/board/IGridDisplay.h"
#include "views/components/DeselectButton.h"
#include "views/GameView.h"

#include <QCheckBox>
#include <QPushButton>

MixedGameViewPresentationModel::~MixedGameViewPresentationModel() = default;

GameView *MixedGameViewPresentationModel::view() const { return qobject_cast<GameView *>(viewObject()); }

QString MixedGameViewPresentationModel::playState() const { return GameView::MIXED_STATE; }

std::optional<QVariantMap> MixedGameViewPresentationModel::viewData() { return roundPayload(controller); }

// Describes the round for the screen from the controller alone, so other phases such as the bonus
// count-out can use it too. A missing controller, mode or board gives zeros.
QVariantMap MixedGameViewPresentationModel::roundPayload(GameController *controller)
{
    const DevedaHexGridStack *board = controller ? controller->bgd() : nullptr;
    return QVariantMap{
        {QStringLiteral("level"), controller && controller->mode() ? controller->mode()->level() : 0},
        {QStringLiteral("starCount"), board ? int(board->placedPaths().size()) : 0},
        {QStringLiteral("maxStarCount"), board ? board->totalPlacedWords() : 0},
    };
}

void MixedGameViewPresentationModel::setupEventBindings()
{
    beginAnalyticsDuration(Constants::ANALYTICS_GAME_VIEW_EVENT);
    GameView *screen = view();
    if (!screen || !controller)
        return;
    m_listeners.listen(screen->events(), View::BACK_KEY_PRESSED, [this](Event &e) { handleListsButtonClick(&e); });
    m_listeners.listen(*controller, GameController::WORD_CHANGED, [this](Event &) { updateHintBox(); });
    m_listeners.listen(*controller, GameController::HINT_LEVEL_CHANGED, [this](Event &) { updateHintBox(); });
    // Moves on as soon as a word is complete; the new word then reaches the hint box through
    // updateHintBox.
    m_listeners.listen(*controller, GameController::WORD_COMPLETE, [this](Event &) { controller->nextWord(); });
    m_listeners.listen(*controller, GameController::START_STAR_REMOVE_ANIMATION, [this](Event &) {
        if (GameView *shown = view())
            shown->removeStar();
    });
    m_listeners.listen(*controller, GameController::ROUND_OVER, [this](Event &) { handleRoundOver(); });
    m_connections << connect(controller, &GameController::totalScoreChanged, screen, &GameView::setScore);
    m_connections << connect(screen->listsButton(), &QPushButton::pressed, this,
                             EventDispatcher::guardedSlot("lists", [this] { handleListsButtonClick(); }));
    m_connections << connect(screen->muteBox(), &QCheckBox::toggled, this,
                             EventDispatcher::guardedSlot("mute", [this](bool muted) { handleMutechange(muted); }));
    // The connection above delivers later changes only, so the current score is set by hand.
    screen->setScore(controller->totalScore());
}

void MixedGameViewPresentationModel::removeEventBindings()
{
    m_listeners.clear();
    for (const auto &c : std::as_const(m_connections))
        disconnect(c);
    m_connections.clear();
    endAnalyticsDuration();
}

void MixedGameViewPresentationModel::uiReady()
{
    GameView *screen = view();
    if (!screen || !controller)
        return;
    const bool mixed = GameController::currentProfileSettings().gameplayMode() != Constants::TIMED_AND_LIVES_GAMEPLAY_MODE;
    screen->setScore(controller->totalScore());
    // The Timed + Lives mode has no target score to show and passes -1 in its place.
    screen->setTargetScore(mixed ? controller->lastTargetScore : -1);
    {
        // Without the blocker, setChecked would fire toggled and run handleMutechange as if the
        // player had clicked.
        const QSignalBlocker blocker(screen->muteBox());
        screen->muteBox()->setChecked(GameController::currentProfileSettings().muteSounds());
    }
    screen->setDeselectEnabled(true);
    // The listener has to be in place before the state changes, or the end of that change could be
    // missed and the round would not start.
    addStateChangeListener();
    changeStateTo(playState());
}

void MixedGameViewPresentationModel::stateReady()
{
    GameView *screen = view();
    // A state change can end after the player has left, so the round starts only if this model is
    // still active and the screen accepts the play phase.
    if (controller && isActive() && screen && screen->beginPhase(QStringLiteral("play")))
        controller->startGame();
}

void MixedGameViewPresentationModel::updateHintBox()
{
    // The controller reports that it has no word to offer through this exact hint text, so
    // changing the text there breaks the exit here.
    if (controller->hint() == QStringLiteral("No Word!"))
        dispatch(PopViewEvent(0, true));
    GameView *screen = view();
    if (!screen)
        return;
    // The description is shown for a word just found even when the controller asks to hide
    // descriptions.
    screen->setHint(controller->hint(), controller->wordWasJustFound() || !controller->hideHintDescription());
    screen->setWordHint(controller->wordhint());
}

void MixedGameViewPresentationModel::handleListsButtonClick(Event *backKey)
{
    // The timer is stopped, then the game paused and the round left, all before the pop, so the
    // round no longer runs while the screen goes away.
    stopModeTimer();
    if (backKey)
        backKeyHandling(*backKey);
    controller->pauseGame();
    controller->leaveRound();
    SoundManager::instance().playSound(SoundManager::keyFor(QStringLiteral("clink")));
    dispatch(PopViewEvent(0, true));
}

void MixedGameViewPresentationModel::handleMutechange(bool muted)
{
    // The setting keeps the choice for the next round's check box, while the sound manager applies
    // it now.
    GameController::currentProfileSettings().setMuteSounds(muted);
    SoundManager::instance().setMuted(muted);
}

std::shared_ptr<ScoreSet> MixedGameViewPresentationModel::selectionSummary()
{
    int counts[4] = {0, 0, 0, 0};
    TermSetIdList &selection = ProfileDataManager::instance().currentProfile().selectedTermSets();
    auto &saved = TermsetDataManager::getInstance().cachedTermSets();
    // Works on a copy of the ids, because the loop removes ids from the selection itself.
    const QList<qint32> ids = selection.ids();
    for (qint32 id : ids) {
        const std::shared_ptr<QuizletTermSet> set = saved.getEntry(id);
        if (!set) {
            // An id whose set is no longer saved is dropped from the profile's selection, so
            // building the summary can change the profile.
            selection.removeOne(id);
            continue;
        }
        for (const auto &entry : set->entries().values()) {
            const int rating = entry ? entry->score() : 0;
            // Null entries and ratings outside 0 to 3 count as 0, which keeps the index in range.
            // Ratings 3, 3 and -1 give two in the last slot and one in the first.
            ++counts[rating >= 0 && rating <= 3 ? rating : 0];
        }
    }
    auto summary = std::make_shared<ScoreSet>();
    summary->setSummary(counts[0], counts[1], counts[2], counts[3]);
    return summary;
}

RoundResultPtr MixedGameViewPresentationModel::roundResult()
{
    std::shared_ptr<ScoreSet> summary = selectionSummary();
    QList<std::shared_ptr<TermEntry>> &found = controller->foundWords();
    // Taken before the unfinished word is added: with 4 found words and a fifth in progress the
    // list holds 5, but scoredWordCount stays 4. The list is the controller's own, so the added
    // word stays in it.
    const int scored = int(found.size());
    if (const auto &current = controller->currentWord(); current && !found.contains(current->word()))
        found.append(current->word());
    auto result = std::make_shared<RoundResult>(found, summary, controller->roundScore(), controller->totalScore());
    result->scoredWordCount = scored;
    result->bonusCoins = controller->mode() ? controller->mode()->bonus() : 0;
    return result;
}

int MixedGameViewPresentationModel::getTotalCoins(const RoundResult &result) const
{
    // The bonus is added here because the count-out raises the controller's total only later.
    return result.totalCoins + result.bonusCoins;
}

void MixedGameViewPresentationModel::raiseTodaysBest(int candidate)
{
    PlayerProfile &p = profile();
    const std::shared_ptr<HighScoreEntry> entry = p.activeHighScoreTable().getHighscoreForTermsets(p.selectedTermSets());
    // The best only goes up: with 120 stored, 90 changes nothing and 150 replaces it.
    if (entry && entry->todaysBest() < candidate)
        entry->setTodaysBest(candidate);
}

void MixedGameViewPresentationModel::handleRoundOver()
{
    RoundResultPtr result = roundResult();
    // A round counts as lost only if there is a board and it was not passed.
    if (controller->bgd() && !controller->isRoundPassed())
        result->gameOver = true;
    // roundResult has already dropped missing sets from the selection, so the best is looked up
    // for the sets that remain. Best and coins are booked before any animation starts.
    raiseTodaysBest(getTotalCoins(*result));
    profile().setCoins(profile().coins() + result->totalRoundCoins());
    if (GameView *screen = view())
        screen->setDeselectEnabled(false);
    if (result->gameOver) {
        // The closure holds the result by shared pointer, which keeps it alive through the delay.
        if (GameView *screen = view())
            screen->boardCalls().delayedCall(REVIEW_DELAY_MS,
                                             [this, result] { nextState(Constants::ReviewViewName, result, false); });
        return;
    }
    nextState(Constants::GameView_FadeInName, result, true);
}

void MixedGameViewPresentationModel::nextState(const QString &viewName, const RoundResultPtr &result, bool swap)
{
    // A swap keeps the screen and changes only its model; otherwise a new view is requested. The
    // result goes along in both cases.
    dispatch(ChangeViewEvent(swap ? ChangeViewEvent::CHANGE_MODEL : ChangeViewEvent::CHANGE_VIEW, viewName,
                             QVariant::fromValue(result)));
}
