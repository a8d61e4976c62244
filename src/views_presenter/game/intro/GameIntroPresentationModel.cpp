/*
 * Prepares a round on the game screen and hands it to the play phase. viewData works out the time
 * or target score, BecomeActive fills the screen and finds the shared 3D board, and
 * continueProcesing gives board model and display to the controller. Two independent waits run
 * meanwhile: the level state together with the board's initialisation leads to the hand-over, and
 * the transition starts the banner's fade. Whichever finishes last makes switchToPlayWhenReady
 * change to the play phase.
 */
#include "views_presenter/game/intro/GameIntroPresentationModel.h"

#include "app/VekAppMobile.h"
#include "controller/GameController.h"
#include "events/ApplicationEvent.h"
#include "events/ChangeViewEvent.h"
#include "model/AbstractGameMode.h"
#include "model/Constants.h"
#include "model/DevedaHexGridStack.h"
#include "model/Settings.h"
#include "model/TermEntry.h"
#include "model/TimedPlusLivesMode.h"
#include "services/SoundManager.h"
#include "utils/DeviceMetricsHelper.h"
#include "views/GameView.h"
#include "views/board/ZaviruDorIroz3O.h"
#include "views_presenter/ApplicationViewPresentationModel.h"

GameView *GameIntroPresentationModel::view() const { return qobject_cast<GameView *>(viewObject()); }

// Data of another type is only logged and any earlier board stays in place.
void GameIntroPresentationModel::setModelData(const QVariant &data)
{
    if (auto board = data.value<std::shared_ptr<DevedaHexGridStack>>())
        m_bgd = std::move(board);
    else
        qCWarning(lcViewsPresenter) << "the round intro received no board model";
}

// Sums the lengths of the placed terms as they stand in the grid: terms of 4, 5 and 6 letters give
// 15. getTimerValue adds this to its base, so longer words bring more time.
int GameIntroPresentationModel::getWordsLengths() const
{
    if (!m_bgd)
        return 0;
    qsizetype length = 0;
    for (const PlacedWord &placed : m_bgd->placedPaths())
        length += placed.word()->gridTerm().size();
    return int(length);
}

int GameIntroPresentationModel::getTimerValue() const { return Constants::TIMER_VALUE_BASE + getWordsLengths(); }

// Does more than build a payload: it sets the mode flag, the round's time and the target score
// that BecomeActive reads, so it has to run before BecomeActive for those to be current.
std::optional<QVariantMap> GameIntroPresentationModel::viewData()
{
    m_isTimedPlusLivesMode = GameController::currentProfileSettings().gameplayMode() ==
                             Constants::TIMED_AND_LIVES_GAMEPLAY_MODE;
    // One particular screen, 160 dpi and 768 wide, gets its own board height.
    if (DeviceMetricsHelper::runtimeDPI() == 160 && DeviceMetricsHelper::screenResolutionX() == 768)
        m_boardHeight = 0.8;
    AbstractGameMode *mode = controller ? controller->mode() : nullptr;
    QVariantMap payload{
        {QStringLiteral("level"), mode ? mode->level() : 0},
        {QStringLiteral("starCount"), m_bgd ? int(m_bgd->placedPaths().size()) : 0},
        {QStringLiteral("maxStarCount"), m_bgd ? m_bgd->totalPlacedWords() : 0},
        {QStringLiteral("boardHeight"), m_boardHeight},
    };
    auto *timed = qobject_cast<TimedPlusLivesMode *>(mode);
    if (m_isTimedPlusLivesMode && timed) {
        const int t = getTimerValue();
        timed->setGameTime(t);
        timed->reset();
        payload.insert(QStringLiteral("timerValue"), t);
    } else if (controller) {
        // Scores run on from round to round, so the target is the share of this board's points on
        // top of what the player has already. With 500 points so far, it is 500 plus that share,
        // cut to a whole number.
        const int target = int((m_bgd ? m_bgd->totalScore() : 0) * Constants::TARGET_SCORE_PERC +
                               controller->totalScore());
        controller->lastTargetScore = target;
        payload.insert(QStringLiteral("targetScore"), target);
    }
    return payload;
}

void GameIntroPresentationModel::BecomeActive(const QVariant &)
{
    // Clears the marks of both waits, so a reused model does not switch to play on the strength of
    // an earlier round.
    m_stateChangeCompleted = false;
    m_handedOver = false;
    m_bannerFaded = false;
    GameView *screen = view();
    VekAppMobile *app = VekAppMobile::instance();
    if (!screen || !app)
        return;
    // The 3D board is created on demand through the application event, then fetched again below.
    if (!app->getbhg3d())
        dispatch(ApplicationEvent(ApplicationEvent::CREATE_DEVEDA_GRID_3D));
    m_bhg3d = app->getbhg3d();
    if (m_bhg3d && screen->board() != m_bhg3d)
        screen->placeBoard(m_bhg3d);

    AbstractGameMode *mode = controller ? controller->mode() : nullptr;
    const int level = mode ? mode->level() : 1;
    screen->setLevel(level);
    screen->setScore(controller ? controller->totalScore() : 0);
    // -1 is passed for a value the current mode does not use, here and for the lives and time
    // below.
    screen->setTargetScore(m_isTimedPlusLivesMode ? -1 : (controller ? controller->lastTargetScore : -1));
    auto *timed = qobject_cast<TimedPlusLivesMode *>(mode);
    screen->setLives(m_isTimedPlusLivesMode && timed ? timed->lives() : -1);
    screen->setTimeLeft(m_isTimedPlusLivesMode && timed ? timed->timeRemaining : -1, timed ? timed->gameTime() : 0);
    const int terms = m_bgd ? m_bgd->totalPlacedWords() : 0;
    // The intro shows a full strip, one star for each placed word; the play phase takes them away
    // one by one.
    screen->setStars(terms, terms);
    screen->setHint(QString(), false);
    screen->setWordHint(QString());
    screen->setBannerText(tr("Level %1").arg(level));

    addStateChangeListener();
    changeStateTo(m_isTimedPlusLivesMode ? GameView::LEVEL_STATE : GameView::MIXED_LEVEL_STATE);
}

// Relies on BecomeActive having set m_bhg3d. A board that is already initialised needs no
// listener, because stateReady goes on by itself.
void GameIntroPresentationModel::setupEventBindings()
{
    if (!m_bhg3d || m_bhg3d->initCompleted())
        return;
    m_initComplete = ScopedListener(*m_bhg3d, IGridDisplay::INIT_COMPLETE, [this](Event &) {
        m_initComplete.reset();
        // If the level state is not reached yet, nothing happens here and stateReady finds the
        // finished board later. Either order therefore leads to continueProcesing.
        if (m_stateChangeCompleted)
            continueProcesing();
    });
}

void GameIntroPresentationModel::removeEventBindings() { m_initComplete.reset(); }

void GameIntroPresentationModel::stateReady()
{
    m_stateChangeCompleted = true;
    if (m_bhg3d && m_bhg3d->initCompleted())
        continueProcesing();
}

// Hands the round over once; m_handedOver stops a second call from setting up the controller
// again.
void GameIntroPresentationModel::continueProcesing()
{
    if (m_handedOver || !controller || !m_bhg3d)
        return;
    m_handedOver = true;
    controller->changeBackgroundCheck();
    // The controller gets a bare pointer, which does not keep the board model alive. Shared
    // references have to outlast its use.
    controller->setBgd(m_bgd.get());
    m_played = m_bgd;
    controller->setGridDisplay(m_bhg3d);
    m_bhg3d->setPointerInputEnabled(true);
    m_bhg3d->setIsGameViewActive(true);
    switchToPlayWhenReady();
}

// Plays the start sound and fades the banner once the transition is over. The board may still be
// initialising then, so the end of the fade only sets its mark and asks for the switch.
void GameIntroPresentationModel::afterTransition()
{
    GameView *screen = view();
    if (!screen)
        return;
    SoundManager::instance().playSound(SoundManager::keyFor(QStringLiteral("stageStart")));
    screen->fadeOutBanner([this] {
        m_bannerFaded = true;
        switchToPlayWhenReady();
    });
}

// The play phase reads the controller's board at once, so the switch waits
// for the hand-over as well as for the banner.
void GameIntroPresentationModel::switchToPlayWhenReady()
{
    // Called after the hand-over and after the fade; the earlier call finds one mark unset and
    // does nothing. isActive keeps a late fade from changing the phase after the intro was left.
    if (isActive() && m_bannerFaded && m_handedOver)
        dispatch(ChangeViewEvent(ChangeViewEvent::CHANGE_MODEL, Constants::GameMainViewName));
}
