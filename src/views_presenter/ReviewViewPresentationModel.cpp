#include "views_presenter/ReviewViewPresentationModel.h"

#include "controller/GameController.h"
#include "controller/ProfileDataManager.h"
#include "controller/TermsetDataManager.h"
#include "events/DelayedExecutionEvent.h"
#include "events/GameEvent.h"
#include "events/PopViewEvent.h"
#include "events/ShowLoadingViewEvent.h"
#include "model/Constants.h"
#include "model/HighScoreEntry.h"
#include "model/HighScoresTable.h"
#include "model/PlayerProfile.h"
#include "model/ScoreSet.h"
#include "model/TermEntry.h"
#include "platform/EventDispatcher.h"
#include "views/ReviewView.h"
#include "views/components/ButtonNavBar.h"
#include "views/board/ZaviruDorIroz3O.h"
#include "views/components/HighScoreGroup.h"
#include "views/components/itemrenderers/TermEntryItem.h"
#include "views/components/itemrenderers/TermEntryListModel.h"
#include "views/components/itemrenderers/TermEntryListView.h"
#include "views_presenter/termset_details/TermEntryRowRequests.h"

#include <QLabel>

ReviewViewPresentationModel::ReviewViewPresentationModel(QObject *parent) : PresentationModelBase(parent) {}

ReviewViewPresentationModel::~ReviewViewPresentationModel() = default;

TermEntryRowRequests &ReviewViewPresentationModel::rowRequests()
{
    if (!m_rowRequests)
        m_rowRequests = std::make_unique<TermEntryRowRequests>(
            [this](const QString &text, const QString &language) {
                if (controller)
                    controller->speakThroughTTS(text, language);
            },
            [](const TermEntry &entry) -> const TermSet * { return entry.owner(); },
            TermEntryItem::imageExpandingInProgress);
    return *m_rowRequests;
}

ReviewView *ReviewViewPresentationModel::view() const { return qobject_cast<ReviewView *>(viewObject()); }

void ReviewViewPresentationModel::setModelData(const QVariant &data)
{
    if (auto result = data.value<RoundResultPtr>())
        m_result = std::move(result);
}

std::optional<QVariantMap> ReviewViewPresentationModel::viewData()
{
    if (!m_result)
        return std::nullopt;
    PlayerProfile &p = profile();
    const auto entry = p.activeHighScoreTable().getHighscoreForTermsets(p.selectedTermSets());
    return QVariantMap{
        {QStringLiteral("totalCoins"), m_result->totalCoins + m_result->bonusCoins + m_result->livesBonusCoins},
        {QStringLiteral("highScore"), entry ? entry->highScore() : 0},
        {QStringLiteral("winnings"), p.coins()},
        {QStringLiteral("settingsEnabled"), true},
        {QStringLiteral("searchEnabled"), true},
        {QStringLiteral("gameOver"), m_result->gameOver},
    };
}

void ReviewViewPresentationModel::BecomeActive(const QVariant &)
{
    m_gameStartPending = false;
    ProfileDataManager::instance().save();
    showResult();
}

void ReviewViewPresentationModel::showResult()
{
    ReviewView *screen = view();
    if (!screen || !m_result)
        return;
    const QVariantMap payload = screen->data();
    screen->resultLabel()->setText(m_result->gameOver ? tr("Round not passed") : tr("Round passed!"));
    PlayerProfile &p = profile();
    HighScoreGroup *bar = screen->highScoreBar();
    bar->setScores(m_result->score);
    bar->setHighScore(p.activeHighScoreTable().getHighscoreForTermsets(p.selectedTermSets()));
    bar->setWinnings(payload.value(QStringLiteral("winnings")).toInt());
    bar->setCurrentGame(payload.value(QStringLiteral("totalCoins")).toInt());
    screen->termList()->entries()->setEntries(m_result->foundWords);
}

void ReviewViewPresentationModel::afterTransition()
{
    if (auto *board = controller ? dynamic_cast<ZaviruDorIroz3O *>(controller->gridDisplay()) : nullptr)
        board->setIsGameViewActive(false);
}

void ReviewViewPresentationModel::setupEventBindings()
{
    listenForBackKeyGoingHome();
    beginAnalyticsDuration(Constants::ANALYTICS_END_OF_GAME_VIEW_EVENT);
    ReviewView *screen = view();
    if (!screen)
        return;
    screen->navBar()->setGameOver(m_result && m_result->gameOver);
    EventDispatcher &bar = screen->navBar()->events();
    m_navBarListeners.listen(bar, ButtonNavBar::PLAY_CLICKED, [this](Event &) { handlePlayAgain(); });
    m_navBarListeners.listen(bar, ButtonNavBar::LISTS_CLICKED, [this](Event &) { handleGoToLists(); });
    m_navBarListeners.listen(bar, ButtonNavBar::SETTINGS_CLICKED, [this](Event &e) { handleSettingsButtonClick(e); });
    rowRequests().setupEventBindings({screen, screen->termList(), screen->zoomedPicture(), screen->pictureBackdrop(),
                                      screen->navBar()});
}

void ReviewViewPresentationModel::removeEventBindings()
{
    stopListeningForBackKey();
    if (m_rowRequests)
        m_rowRequests->removeEventBindings();
    for (const auto &c : std::as_const(m_connections))
        disconnect(c);
    m_connections.clear();
    m_navBarListeners.clear();
    endAnalyticsDuration();
}

void ReviewViewPresentationModel::handlePlayAgain()
{
    if (m_gameStartPending)
        return;
    m_gameStartPending = true;
    dispatch(ShowLoadingViewEvent());
    DelayedExecutionEvent delayed(
        DelayedExecutionEvent::EXECUTE_ON_TRANSITION_END,
        std::make_shared<GameEvent>(GameEvent::START_GAME, TermsetDataManager::getInstance().lastSelectedTermSetsList(),
                                    true));
    dispatch(delayed);
}

void ReviewViewPresentationModel::handleGoToLists() { dispatch(PopViewEvent(0, true)); }
