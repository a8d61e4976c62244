/*
 * Runs the part of a round that is the same in every mode, between the game screen's widgets and
 * the round controller. setupEventBindings wires both sides, uiReady fills the widgets and asks
 * for the mode's play state, and stateReady then starts the game. From there controller events
 * drive the hint box, the stars and the next word, while taps go back to the controller. A
 * subclass ends the round: it claims the end, takes the record, books the best and the coins, and
 * leads on to the fade-in or the delayed review. m_roundEnded is the shared guard that lets one
 * end through per round.
 */
#include "views_presenter/game/gameplay/BaseGameViewPresentationModel.h"

#include "controller/GameController.h"
#include "controller/ProfileDataManager.h"
#include "controller/TermsetDataManager.h"
#include "events/BoogleGridEvent.h"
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
#include "views/GameView.h"
#include "views/components/BoardScore.h"
#include "views/components/StarStrip.h"
#include "views/components/StartStripLandscape.h"
#include "views/components/TermPictureView.h"

#include <QCheckBox>
#include <QLoggingCategory>
#include <QPushButton>

Q_LOGGING_CATEGORY(lcGamePhases, "tallow.views_presenter.game")

namespace {

// The controller's delay is in seconds, while delayedCall takes milliseconds.
constexpr qint64 reviewDelayMs = qint64(GameController::EXPLOSIONS_ANIMATION_ENDED_DELAY_ON_GAME_OVER * 1000);

} // namespace

BaseGameViewPresentationModel::~BaseGameViewPresentationModel() = default;

// Gives null when the view object is missing or is no GameView, so callers test it before use.
GameView *BaseGameViewPresentationModel::view() const { return qobject_cast<GameView *>(viewObject()); }

std::optional<QVariantMap> BaseGameViewPresentationModel::viewData() { return roundPayload(controller); }

// Static and tolerant of a null controller, mode or board: each missing part yields 0, so the
// payload has its three keys in every case.
QVariantMap BaseGameViewPresentationModel::roundPayload(GameController *controller)
{
    const DevedaHexGridStack *board = controller ? controller->bgd() : nullptr;
    return QVariantMap{
        {QStringLiteral("level"), controller && controller->mode() ? controller->mode()->level() : 0},
        {QStringLiteral("starCount"), board ? int(board->placedPaths().size()) : 0},
        {QStringLiteral("maxStarCount"), board ? board->totalPlacedWords() : 0},
    };
}

// Binds the controller's and the screen's signals for one round. Whatever is added here has to go
// into m_listeners or m_connections, because removeEventBindings releases just those two.
void BaseGameViewPresentationModel::setupEventBindings()
{
    beginAnalyticsDuration(Constants::ANALYTICS_GAME_VIEW_EVENT);
    // Reset ahead of the early return, so a model that is bound again accepts a new round's end.
    m_roundEnded = false;
    GameView *screen = view();
    if (!screen || !controller)
        return;
    // The back key passes its event along, which is how handleListsButtonClick tells it from a tap
    // on the button.
    m_listeners.listen(screen->events(), View::BACK_KEY_PRESSED, [this](Event &e) { handleListsButtonClick(&e); });
    m_listeners.listen(*controller, GameController::WORD_CHANGED, [this](Event &) { updateHintBox(); });
    m_listeners.listen(*controller, GameController::HINT_LEVEL_CHANGED, [this](Event &) { updateHintBox(); });
    m_listeners.listen(*controller, GameController::WORD_COMPLETE, [this](Event &) { handleWordComplete(); });
    m_listeners.listen(*controller, GameController::START_STAR_REMOVE_ANIMATION,
                       [this](Event &) { handleStarRemoveAnimationRequest(); });
    m_listeners.listen(*controller, GameController::ROUND_OVER, [this](Event &) { handleRoundOver(); });
    m_listeners.listen<BoogleGridEvent>(*controller, BoogleGridEvent::SHOW_LUCKY_POINTS_FOR_BONUS_TILES,
                                        [this](BoogleGridEvent &e) { handleShowLuckyPointsForBonusTilesRequested(e); });
    m_listeners.listen(*controller, GameController::ALL_WORDS_COMPLETED_DURING_GAME,
                       [this](Event &) { onAllWordsCompletedDuringGame(); });
    // This connection goes straight from the controller to the score box, so it does not end with
    // this model by itself; the stored handle is what lets removeEventBindings cut it.
    m_connections << connect(controller, &GameController::totalScoreChanged, screen->scoreDisplay(),
                             &BoardScore::setScore);
    m_connections << connect(screen->listsButton(), &QPushButton::pressed, this,
                             EventDispatcher::guardedSlot("lists", [this] { handleListsButtonClick(); }));
    m_connections << connect(screen->muteBox(), &QCheckBox::toggled, this,
                             EventDispatcher::guardedSlot("mute", [this](bool muted) { handleMutechange(muted); }));
    m_connections << connect(screen, &GameView::hintRequested, this,
                             EventDispatcher::guardedSlot("hint", [this] { handleHintClick(); }));
    // The signal reports later changes only, so the present score is set by hand.
    screen->scoreDisplay()->setScore(controller->totalScore());
}

void BaseGameViewPresentationModel::removeEventBindings()
{
    // A review still waiting holds a callback into this model and would otherwise change the view
    // after the screen was left.
    cancelPendingReview();
    m_listeners.clear();
    for (const auto &c : std::as_const(m_connections))
        disconnect(c);
    m_connections.clear();
    endAnalyticsDuration();
}

// Brings the widgets in line with the profile and controller before play. The round does not start
// here but in stateReady, once the state requested at the end has been reached.
void BaseGameViewPresentationModel::uiReady()
{
    GameView *screen = view();
    if (!screen || !controller)
        return;
    const Settings &settings = GameController::currentProfileSettings();
    BoardScore *score = screen->scoreDisplay();
    score->setScore(controller->totalScore());
    score->setTargetScore(controller->lastTargetScore);
    score->setIsMixedMode(settings.gameplayMode() == Constants::TRAIN_GAMEPLAY_MODE);
    {
        // setChecked emits toggled when the value changes, which would send the stored setting
        // through handleMutechange as if the player had tapped the box.
        const QSignalBlocker blocker(screen->muteBox());
        screen->muteBox()->setChecked(settings.muteSounds());
    }
    screen->showDeselectButton();
    // The listener is added before the state is requested, so that a change completing at once is
    // still noticed.
    addStateChangeListener();
    changeStateTo(playState());
}

// Starts the round when the play state is reached. The tests run left to right, so beginPhase is
// asked only while this model is active and has a screen; if it refuses, startGame is not called.
void BaseGameViewPresentationModel::stateReady()
{
    GameView *screen = view();
    if (controller && isActive() && screen && screen->beginPhase(QStringLiteral("play")))
        controller->startGame();
}

void BaseGameViewPresentationModel::updateHintBox()
{
    // The controller reports a missing word through this exact hint text, so the literal here has
    // to match the controller's.
    if (controller->hint() == QStringLiteral("No Word!"))
        dispatch(PopViewEvent(0, true));
    GameView *screen = view();
    if (!screen)
        return;
    TermPictureView *picture = screen->termEntryImage();
    // The loader is handed over once, before the first setSource, and kept for later terms.
    if (!picture->loader())
        picture->setLoader(controller->imagePreloader());
    const QString image = controller->currentTermEntryImage();
    const bool withPicture = TermEntry::hasImage(image);
    screen->setTermSetImageAvailable(withPicture);
    // The second argument is true when the word was just found, even if the hide setting is on.
    // With the setting on and the word still open it is false.
    screen->setHint(controller->hint(), controller->wordWasJustFound() || !controller->hideHintDescription());
    screen->setWordHint(controller->wordhint());
    picture->setSource(withPicture ? image : QString());
}

void BaseGameViewPresentationModel::handleHintClick()
{
    // Before the first term and after the round's end there is no term to
    // hint at; a locked board (a wrong tap's flash, a pause) refuses taps.
    const IGridDisplay *board = controller ? controller->gridDisplay() : nullptr;
    if (!board || board->ignoreInput() || !controller->currentWord() || m_roundEnded)
        return;
    // The tap changes no hint text here. The box is refreshed by updateHintBox when the controller
    // reports HINT_LEVEL_CHANGED.
    SoundManager::instance().playSound(SoundManager::keyFor(QStringLiteral("clink")));
    controller->decreaseScore();
}

void BaseGameViewPresentationModel::handleWordComplete()
{
    // A term whose fade ends after the run ended is in the record already,
    // and the end of its fade must not give the board its input back.
    if (m_roundEnded) {
        controller->pauseGame();
        return;
    }
    // While the round runs, a completed word leads straight to the next one.
    controller->nextWord();
}

void BaseGameViewPresentationModel::handleShowLuckyPointsForBonusTilesRequested(const BoogleGridEvent &e)
{
    if (GameView *screen = view())
        screen->showLuckyPoints(e.luckyPoints(), e.bonusTileCoordinates());
}

void BaseGameViewPresentationModel::onAllWordsCompletedDuringGame()
{
    if (GameView *screen = view())
        screen->showAllWordsCompletedPopup();
}

void BaseGameViewPresentationModel::handleStarRemoveAnimationRequest()
{
    GameView *screen = view();
    if (!screen)
        return;
    // The portrait strip holds the count and the landscape strip copies it after the decrease.
    // With 5 stars both end at 4; subtracting in each separately could let them drift apart.
    screen->grpStars()->setCount(screen->grpStars()->count() - 1);
    screen->grpStarsLandscape()->setCount(screen->grpStars()->count());
}

// Leaves the round for good. The mode's clock is stopped and a waiting review is cancelled before
// the view is popped, so neither can end the round or open the review afterwards.
void BaseGameViewPresentationModel::handleListsButtonClick(Event *backKey)
{
    stopModeTimer();
    if (backKey)
        backKeyHandling(*backKey);
    cancelPendingReview();
    controller->pauseGame();
    controller->leaveRound();
    SoundManager::instance().playSound(SoundManager::keyFor(QStringLiteral("clink")));
    dispatch(PopViewEvent(0, true));
}

// Stores the choice in the profile, from which uiReady restores the box, and applies it to the
// running sound service at once.
void BaseGameViewPresentationModel::handleMutechange(bool muted)
{
    GameController::currentProfileSettings().setMuteSounds(muted);
    SoundManager::instance().setMuted(muted);
}

// Counts the terms of the selected sets by rating 0 to 3. A missing entry or a rating outside that
// range counts as 0: ratings 3, 5, -1 and 1 give the counts 2, 1, 0, 1. This is more than a query,
// since it also drops stale ids from the profile's selection.
std::shared_ptr<ScoreSet> BaseGameViewPresentationModel::selectionSummary()
{
    int counts[4] = {0, 0, 0, 0};
    TermSetIdList &selection = ProfileDataManager::instance().currentProfile().selectedTermSets();
    auto &saved = TermsetDataManager::getInstance().cachedTermSets();
    // The loop walks its own list of ids, because removeOne changes the selection on the way.
    const QList<qint32> ids = selection.ids();
    for (qint32 id : ids) {
        const std::shared_ptr<QuizletTermSet> set = saved.getEntry(id);
        if (!set) {
            selection.removeOne(id);
            continue;
        }
        for (const auto &entry : set->entries().values()) {
            const int rating = entry ? entry->score() : 0;
            ++counts[rating >= 0 && rating <= 3 ? rating : 0];
        }
    }
    auto summary = std::make_shared<ScoreSet>();
    summary->setSummary(counts[0], counts[1], counts[2], counts[3]);
    return summary;
}

// Builds the record when a round ends. It works on a reference to the controller's found list, so
// the appended term stays in that list after the call.
RoundResultPtr BaseGameViewPresentationModel::roundResult()
{
    std::shared_ptr<ScoreSet> summary = selectionSummary();
    QList<std::shared_ptr<TermEntry>> &found = controller->foundWords();
    // Taken before the append: with 7 found terms and one unfinished, the record lists 8 but
    // scoredWordCount is 7.
    const int scored = int(found.size());
    // The shared pointers are compared, so a current term that is already in the list is not added
    // twice.
    if (const auto &current = controller->currentWord(); current && !found.contains(current->word()))
        found.append(current->word());
    auto result = std::make_shared<RoundResult>(found, summary, controller->roundScore(), controller->totalScore());
    result->scoredWordCount = scored;
    result->bonusCoins = controller->mode() ? controller->mode()->bonus() : 0;
    return result;
}

// Has to be the first step of every end handler. A later end would otherwise build a second record
// and add the coins again.
bool BaseGameViewPresentationModel::claimRoundEnd()
{
    if (m_roundEnded) {
        qCDebug(lcGamePhases) << "the round has ended already; a second end is ignored";
        return false;
    }
    m_roundEnded = true;
    return true;
}

// Today's best only goes up: with 120 stored, 150 replaces it, while 120 or 90 changes nothing.
// Without an entry for the selected sets nothing is stored.
void BaseGameViewPresentationModel::raiseTodaysBest(int candidate)
{
    PlayerProfile &p = profile();
    const std::shared_ptr<HighScoreEntry> entry = p.activeHighScoreTable().getHighscoreForTermsets(p.selectedTermSets());
    if (entry && entry->todaysBest() < candidate)
        entry->setTodaysBest(candidate);
}

void BaseGameViewPresentationModel::addCoins(int coins) { profile().setCoins(profile().coins() + coins); }

void BaseGameViewPresentationModel::fadeDeselectButton()
{
    if (GameView *screen = view())
        screen->fadeDeselectButton();
}

// The fade-in is a further phase of the game screen, hence CHANGE_MODEL; the review is a screen of
// its own and uses CHANGE_VIEW. The record travels as the event's data.
void BaseGameViewPresentationModel::goToFadeIn(const RoundResultPtr &result)
{
    dispatch(ChangeViewEvent(ChangeViewEvent::CHANGE_MODEL, Constants::GameView_FadeInName,
                             QVariant::fromValue(result)));
}

void BaseGameViewPresentationModel::goToReviewAfterDelay(const RoundResultPtr &result)
{
    GameView *screen = view();
    if (!screen)
        return;
    // At most one review waits at a time, as m_pendingReview can hold a single id.
    cancelPendingReview();
    m_pendingReview = screen->boardCalls().delayedCall(reviewDelayMs, [this, result] {
        // Cleared before the dispatch, since the view change may unbind this model and
        // cancelPendingReview should then find no call to cancel.
        m_pendingReview = 0;
        dispatch(ChangeViewEvent(ChangeViewEvent::CHANGE_VIEW, Constants::ReviewViewName,
                                 QVariant::fromValue(result)));
    });
}

// The stored id alone is not enough; the board's clock is asked whether the call is still waiting.
bool BaseGameViewPresentationModel::isReviewPending() const
{
    GameView *screen = view();
    return m_pendingReview && screen && screen->boardCalls().clock().isPending(m_pendingReview);
}

void BaseGameViewPresentationModel::cancelPendingReview()
{
    if (GameView *screen = view(); screen && m_pendingReview)
        screen->boardCalls().cancel(m_pendingReview);
    // 0 means that no review is waiting, so a repeated cancel does nothing.
    m_pendingReview = 0;
}
