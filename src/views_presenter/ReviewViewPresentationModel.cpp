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
#include "views/board/ZaviruDorIroz3O.h"
#include "views/ReviewView.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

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
    screen->scoreLabel()->setText(tr("Score %1    Best %2    Coins %3")
                                      .arg(payload.value(QStringLiteral("totalCoins")).toInt())
                                      .arg(payload.value(QStringLiteral("highScore")).toInt())
                                      .arg(payload.value(QStringLiteral("winnings")).toInt()));
    QListWidget *list = screen->termList();
    list->clear();
    for (const auto &entry : std::as_const(m_result->foundWords)) {
        if (entry)
            list->addItem(tr("%1  —  %2").arg(entry->term(), entry->definition()));
    }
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
    m_connections << connect(screen->playButton(), &QPushButton::pressed, this,
                             EventDispatcher::guardedSlot("playAgain", [this] { handlePlayAgain(); }));
    m_connections << connect(screen->listsButton(), &QPushButton::pressed, this,
                             EventDispatcher::guardedSlot("lists", [this] { handleGoToLists(); }));
}

void ReviewViewPresentationModel::removeEventBindings()
{
    stopListeningForBackKey();
    for (const auto &c : std::as_const(m_connections))
        disconnect(c);
    m_connections.clear();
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
