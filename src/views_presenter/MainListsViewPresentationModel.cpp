#include "views_presenter/MainListsViewPresentationModel.h"

#include "app/VekAppMobile.h"
#include "controller/ProfileDataManager.h"
#include "controller/TermsetDataManager.h"
#include "events/ChangeViewEvent.h"
#include "events/DelayedExecutionEvent.h"
#include "events/GameEvent.h"
#include "events/ShowLoadingViewEvent.h"
#include "model/Constants.h"
#include "model/HighScoresTable.h"
#include "model/PlayerProfile.h"
#include "model/QuizletTermSet.h"
#include "model/Settings.h"
#include "platform/Analytics.h"
#include "platform/EventDispatcher.h"
#include "views/HelpPagePopup_TQ.h"
#include "views/MainListsView.h"
#include "utils/DeviceMetricsHelper.h"
#include "views/board/ZaviruDorIroz3O.h"

#include <QListWidget>
#include <QPushButton>

MainListsView *MainListsViewPresentationModel::view() const { return qobject_cast<MainListsView *>(viewObject()); }

void MainListsViewPresentationModel::BecomeActive(const QVariant &)
{
    m_gameStartPending = false;
    const PlayerProfile &p = profile();
    VekAppMobile *app = VekAppMobile::instance();
    if (app && (p.settings().gamesPlayedCount() >= Constants::RATE_BOX_GAMES_PLAYED_NUMBER_TO_TRIGGER_RATE_PROMPT ||
                p.coins() >= Constants::RATE_BOX_SCORES_EARNED_NUMBER_TO_TRIGGER_RATE_PROMPT))
        app->checkRateBoxConditions();
    ensureBoardComponent();
    refreshList();
}

void MainListsViewPresentationModel::ensureBoardComponent()
{
    VekAppMobile *app = VekAppMobile::instance();
    if (!app || app->getbhg3d())
        return;
    auto *board = new ZaviruDorIroz3O;
    board->setBoardHeight(VekAppMobile::boardHeightFor(DeviceMetricsHelper::runtimeDPI(),
                                                       DeviceMetricsHelper::screenResolutionX()));
    app->setbhg3d(board);
}

void MainListsViewPresentationModel::refreshList()
{
    MainListsView *screen = view();
    if (!screen)
        return;
    QListWidget *list = screen->termSetList();
    const QSignalBlocker blocker(list);
    list->clear();
    const TermSetIdList &selected = profile().selectedTermSets();
    for (const auto &set : TermsetDataManager::getInstance().getVerifiedCachedTermSets()) {
        auto *item = new QListWidgetItem(tr("%1  (%2 terms)").arg(set->name()).arg(set->entryCount()), list);
        item->setData(Qt::UserRole, set->quizletID());
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(selected.contains(set->quizletID()) ? Qt::Checked : Qt::Unchecked);
    }
    screen->playButton()->setEnabled(selected.size() > 0);
}

void MainListsViewPresentationModel::setSelected(qint32 termSetId, bool selected)
{
    PlayerProfile &p = profile();
    if (selected)
        p.addSelectedTermset(termSetId);
    else
        p.removeSelectedTermset(termSetId);
    if (MainListsView *screen = view())
        screen->playButton()->setEnabled(p.selectedTermSets().size() > 0);
}

void MainListsViewPresentationModel::play()
{
    if (m_gameStartPending)
        return;
    const auto sets = TermsetDataManager::getInstance().selectAndReturnTermsetsSet(profile().selectedTermSets().ids());
    if (sets->isEmpty())
        return;
    m_gameStartPending = true;
    ProfileDataManager::instance().save();
    Analytics::instance().logEvent(Constants::ANALYTICS_GENERATE_NEW_GRID_EVENT);
    dispatch(ShowLoadingViewEvent());
    DelayedExecutionEvent delayed(DelayedExecutionEvent::EXECUTE_ON_TRANSITION_END,
                                  std::make_shared<GameEvent>(GameEvent::START_GAME, *sets, false));
    dispatch(delayed);
}

void MainListsViewPresentationModel::setupEventBindings()
{
    startAnalyticsDurationEvent();
    MainListsView *screen = view();
    if (!screen)
        return;
    m_connections << connect(screen->termSetList(), &QListWidget::itemChanged, this,
                             EventDispatcher::guardedSlot("termSetTicked", [this](QListWidgetItem *item) {
        setSelected(item->data(Qt::UserRole).toInt(), item->checkState() == Qt::Checked);
    }));
    m_connections << connect(screen->playButton(), &QPushButton::pressed, this,
                             EventDispatcher::guardedSlot("play", [this] { play(); }));
    m_connections << connect(screen->optionsButton(), &QPushButton::pressed, this,
                             EventDispatcher::guardedSlot("options", [this] {
        Event click(QStringLiteral("click"));
        handleSettingsButtonClick(click);
    }));
    m_connections << connect(screen->searchButton(), &QPushButton::pressed, this,
                             EventDispatcher::guardedSlot("search", [this] {
        dispatch(ChangeViewEvent(ChangeViewEvent::CHANGE_VIEW, Constants::QuizletSearchViewName));
    }));
    m_connections << connect(screen->helpButton(), &QPushButton::pressed, this,
                             EventDispatcher::guardedSlot("help", [] {
        VekAppMobile *app = VekAppMobile::instance();
        if (!app)
            return;
        if (!app->currentHelpPopupInstance)
            app->currentHelpPopupInstance = new HelpPagePopup_TQ(app);
        app->currentHelpPopupInstance->open(app, true);
    }));
}

void MainListsViewPresentationModel::removeEventBindings()
{
    for (const auto &c : std::as_const(m_connections))
        disconnect(c);
    m_connections.clear();
    stopAnalyticsDurationEvent();
}

void MainListsViewPresentationModel::startAnalyticsDurationEvent()
{
    beginAnalyticsDuration(Constants::ANALYTICS_HOME_VIEW_EVENT);
}

void MainListsViewPresentationModel::stopAnalyticsDurationEvent() { endAnalyticsDuration(); }
