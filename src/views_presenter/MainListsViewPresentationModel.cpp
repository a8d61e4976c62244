#include "views_presenter/MainListsViewPresentationModel.h"

#include "app/VekAppMobile.h"
#include "controller/GameController.h"
#include "controller/ProfileDataManager.h"
#include "controller/TermsetDataManager.h"
#include "events/ChangeViewEvent.h"
#include "events/DelayedExecutionEvent.h"
#include "events/GameEvent.h"
#include "events/ShowLoadingViewEvent.h"
#include "model/Constants.h"
#include "model/HighScoreEntry.h"
#include "model/HighScoresTable.h"
#include "model/PlayerProfile.h"
#include "model/QuizletTermSet.h"
#include "model/ScoreSet.h"
#include "model/Settings.h"
#include "platform/Analytics.h"
#include "platform/EventDispatcher.h"
#include "views/MainListsView.h"
#include "views/components/HighScoreGroup.h"
#include "views/components/ButtonNavBar.h"
#include "views/components/itemrenderers/TermEntryItem.h"
#include "views/components/itemrenderers/TermSetItem.h"
#include "views/components/itemrenderers/TermSetListModel.h"
#include "views/components/itemrenderers/TermSetListView.h"
#include "views/events/TermSetRowEvent.h"
#include "utils/DeviceMetricsHelper.h"
#include "views/board/ZaviruDorIroz3O.h"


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
    if (controller) {
        TermEntryItem::setImagePreloader(controller->imagePreloader());
        controller->startGC();
    }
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
    const TermSetIdList &selected = profile().selectedTermSets();
    const auto sets = TermsetDataManager::getInstance().getVerifiedCachedTermSets();
    for (const auto &set : sets)
        set->setChecked(selected.contains(set->quizletID()));
    screen->termSetList()->sets()->setSets(sets);
    screen->navBar()->setPlayEnabled(selected.size() > 0);
    populateHighScoreBar();
}

void MainListsViewPresentationModel::populateHighScoreBar()
{
    MainListsView *screen = view();
    if (!screen)
        return;
    PlayerProfile &p = profile();
    auto summary = std::make_shared<ScoreSet>();
    for (const auto &set : *TermsetDataManager::getInstance().selectAndReturnTermsetsSet(p.selectedTermSets().ids())) {
        if (set->scores())
            summary->addTotals(*set->scores());
    }
    HighScoreGroup *bar = screen->highScoreBar();
    bar->setScores(summary);
    bar->setHighScore(p.selectedTermSets().size() > 0
                          ? p.activeHighScoreTable().getHighscoreForTermsets(p.selectedTermSets())
                          : HighScoreEntry::EMPTY_HIGHSCORE);
    bar->setWinnings(p.coins());
}

void MainListsViewPresentationModel::handleDeleteButtonClick()
{
    MainListsView *screen = view();
    if (!screen)
        return;
    const std::shared_ptr<ScoreSet> &shown = screen->highScoreBar()->scores();
    TermsetDataManager &store = TermsetDataManager::getInstance();
    // A copy: removing a set from the store edits the selection list.
    const QList<std::shared_ptr<QuizletTermSet>> doomed =
        *store.selectAndReturnTermsetsSet(profile().selectedTermSets().ids());
    for (const auto &set : doomed) {
        if (shown && set->scores())
            shown->substractTotals(*set->scores());
        profile().removeSelectedTermset(set->quizletID());
        store.removeFromCache(*set);
    }
    store.selectAndReturnTermsetsSet({});
    refreshList();
}

void MainListsViewPresentationModel::setSelected(qint32 termSetId, bool selected)
{
    PlayerProfile &p = profile();
    if (selected)
        p.addSelectedTermset(termSetId);
    else
        p.removeSelectedTermset(termSetId);
    if (MainListsView *screen = view())
        screen->navBar()->setPlayEnabled(p.selectedTermSets().size() > 0);
    populateHighScoreBar();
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
    m_rowListeners.listen<TermSetRowEvent>(screen->events(), TermSetItem::LIST_SELECTED, [this](TermSetRowEvent &e) {
        if (e.list)
            setSelected(e.list->quizletID(), e.list->checked());
    });
    m_rowListeners.listen<TermSetRowEvent>(screen->events(), TermSetItem::LIST_VIEW_CLICK, [this](TermSetRowEvent &e) {
        if (e.list)
            dispatch(ChangeViewEvent(ChangeViewEvent::CHANGE_VIEW, Constants::TermSetDetailsViewName,
                                     QVariant::fromValue(e.list)));
    });
    m_connections << connect(screen->highScoreBar(), &HighScoreGroup::deleteClicked, this,
                             EventDispatcher::guardedSlot("deleteSets", [this] { handleDeleteButtonClick(); }));
    EventDispatcher &bar = screen->navBar()->events();
    m_navBarListeners.listen(bar, ButtonNavBar::PLAY_CLICKED, [this](Event &) { play(); });
    m_navBarListeners.listen(bar, ButtonNavBar::SETTINGS_CLICKED, [this](Event &e) { handleSettingsButtonClick(e); });
    m_navBarListeners.listen(bar, ButtonNavBar::SEARCH_CLICKED, [this](Event &) {
        dispatch(ChangeViewEvent(ChangeViewEvent::CHANGE_VIEW, Constants::QuizletSearchViewName));
    });
}

void MainListsViewPresentationModel::removeEventBindings()
{
    if (MainListsView *screen = view())
        screen->highScoreBar()->setScores(nullptr);
    for (const auto &c : std::as_const(m_connections))
        disconnect(c);
    m_connections.clear();
    m_navBarListeners.clear();
    m_rowListeners.clear();
    stopAnalyticsDurationEvent();
}

void MainListsViewPresentationModel::startAnalyticsDurationEvent()
{
    beginAnalyticsDuration(Constants::ANALYTICS_HOME_VIEW_EVENT);
}

void MainListsViewPresentationModel::stopAnalyticsDurationEvent() { endAnalyticsDuration(); }
