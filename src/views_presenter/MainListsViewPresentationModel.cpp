/*
 * Runs the home screen around one list of ticked sets, which BecomeActive takes from the term-set
 * store. uiReady fills the high-score bar and the list from it, and the row and bar events bound
 * in setupEventBindings change it. The same selection is also kept as ids in the profile, and the
 * best score is looked up by those ids, so every handler that ticks, unticks or deletes must
 * change both. Play saves the profile, shows the loading screen and queues the game start behind
 * its transition.
 */
#include "views_presenter/MainListsViewPresentationModel.h"

#include "app/VekAppMobile.h"
#include "controller/CachedImagesManager.h"
#include "controller/GameController.h"
#include "controller/ProfileDataManager.h"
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
#include "model/TermEntry.h"
#include "platform/Analytics.h"
#include "services/SoundManager.h"
#include "utils/DeviceMetricsHelper.h"
#include "views/MainListsView.h"
#include "views/board/ZaviruDorIroz3O.h"
#include "views/components/ButtonNavBar.h"
#include "views/components/HighScoreGroup.h"
#include "views/components/itemrenderers/TermEntryItem.h"
#include "views/components/itemrenderers/TermSetItem.h"
#include "views/components/itemrenderers/TermSetListModel.h"
#include "views/components/itemrenderers/TermSetListView.h"
#include "views/events/TermSetRowEvent.h"

#include <algorithm>

MainListsView *MainListsViewPresentationModel::view() const { return qobject_cast<MainListsView *>(viewObject()); }

std::optional<QVariantMap> MainListsViewPresentationModel::viewData()
{
    return QVariantMap{{QStringLiteral("searchEnabled"), true},
                       {QStringLiteral("isFixed_list_version"), GameController::isFixed_list_version}};
}

// ---- Hooks -----------------------------------------------------------------

void MainListsViewPresentationModel::BecomeActive(const QVariant &)
{
    // handlePlayClick sets this flag and nothing else clears it, so without this line Play would
    // stay dead after the first game.
    m_gameStartPending = false;
    // From here on the pointer refers to the store's list, so later edits have to go through it
    // and not replace it.
    m_selectedTermSets = TermsetDataManager::getInstance().selectAndReturnTermsetsSet(profile().selectedTermSets().ids());
    chechRateBoxConditions();
    loadCachedImages();
}

void MainListsViewPresentationModel::uiReady()
{
    // The bar and the list both read m_selectedTermSets, so BecomeActive must have set it before
    // this runs.
    populateHighScoreBar();
    populateList();
    showHelpViewOnFirstLaunch();
    setupBHG3D();
    if (controller)
        controller->startGC();
}

void MainListsViewPresentationModel::afterTransition()
{
    // The board stops drawing while the lists are shown.
    if (auto *board = controller ? dynamic_cast<ZaviruDorIroz3O *>(controller->gridDisplay()) : nullptr)
        board->setIsGameViewActive(false);
}

void MainListsViewPresentationModel::setupEventBindings()
{
    startAnalyticsDurationEvent();
    MainListsView *screen = view();
    if (!screen)
        return;
    m_listeners.listen<TermSetRowEvent>(screen->events(), TermSetItem::LIST_SELECTED, [this](TermSetRowEvent &e) {
        // A row event may come without a set; it is then ignored, as the handlers dereference the
        // set at once.
        if (e.list)
            handleTermSetCheckboxClick(e.list);
    });
    m_listeners.listen<TermSetRowEvent>(screen->events(), TermSetItem::LIST_VIEW_CLICK, [this](TermSetRowEvent &e) {
        if (e.list)
            handleViewTermSetDetail(e.list);
    });
    EventDispatcher &bar = screen->navBar()->events();
    m_listeners.listen(bar, ButtonNavBar::PLAY_CLICKED, [this](Event &) { handlePlayClick(); });
    m_listeners.listen(bar, ButtonNavBar::SETTINGS_CLICKED, [this](Event &e) { handleSettingsButtonClick(e); });
    listenForStoreBadges(m_listeners, bar);
    m_listeners.listen(bar, ButtonNavBar::SEARCH_CLICKED, [this](Event &) {
        dispatch(ChangeViewEvent(ChangeViewEvent::CHANGE_VIEW, Constants::QuizletSearchViewName));
    });
    m_connections << connect(screen->highScoreBar(), &HighScoreGroup::deleteClicked, this,
                             EventDispatcher::guardedSlot("deleteSets", [this] { handleDeleteButtonClick(); }));
    // A save that ends while the screen shows (the player came back during
    // "Saving") lists its set at once; deletions start here and re-list anyway.
    m_connections << connect(&TermsetDataManager::getInstance().cachedTermSets(), &HashMapBase::pairAppended, this,
                             EventDispatcher::guardedSlot("setSaved", [this] { populateList(); }));
}

void MainListsViewPresentationModel::removeEventBindings()
{
    // Qt connections and dispatcher listeners are two separate kinds of binding, and both have to
    // be dropped here, or a second visit would handle each click twice.
    for (const auto &c : std::as_const(m_connections))
        disconnect(c);
    m_connections.clear();
    m_listeners.clear();
    stopAnalyticsDurationEvent();
    if (MainListsView *screen = view()) {
        // Takes the summary and the best score off the bar; uiReady puts new ones there on the
        // next visit.
        screen->highScoreBar()->setScores(nullptr);
        screen->highScoreBar()->setHighScore(nullptr);
    }
    saveCachedQuizletImagesData();
}

void MainListsViewPresentationModel::startAnalyticsDurationEvent()
{
    beginAnalyticsDuration(Constants::ANALYTICS_HOME_VIEW_EVENT);
}

void MainListsViewPresentationModel::stopAnalyticsDurationEvent() { endAnalyticsDuration(); }

// ---- Activation ------------------------------------------------------------

void MainListsViewPresentationModel::chechRateBoxConditions()
{
    const PlayerProfile &p = profile();
    VekAppMobile *app = VekAppMobile::instance();
    // Either threshold is enough, games played or coins; the app's own check decides what follows.
    if (app && (p.settings().gamesPlayedCount() >= Constants::RATE_BOX_GAMES_PLAYED_NUMBER_TO_TRIGGER_RATE_PROMPT ||
                p.coins() >= Constants::RATE_BOX_SCORES_EARNED_NUMBER_TO_TRIGGER_RATE_PROMPT))
        app->checkRateBoxConditions();
}

void MainListsViewPresentationModel::loadCachedImages()
{
    if (!controller || !controller->cachedImagesManger() || !controller->imagePreloader())
        return;
    // Gives the preloader the pictures kept from earlier sessions for each ticked set, the
    // counterpart of saveCachedQuizletImagesData.
    for (const TermSetPtr &set : std::as_const(*m_selectedTermSets))
        controller->cachedImagesManger()->loadCachedImages(*set, *controller->imagePreloader());
}

void MainListsViewPresentationModel::saveCachedQuizletImagesData()
{
    if (!controller || !controller->cachedImagesManger() || !controller->imagePreloader())
        return;
    for (const TermSetPtr &set : std::as_const(*m_selectedTermSets))
        controller->cachedImagesManger()->saveImagesAsCache(*set, *controller->imagePreloader());
}

void MainListsViewPresentationModel::showHelpViewOnFirstLaunch()
{
    Settings &settings = profile().settings();
    MainListsView *screen = view();
    // Without a screen the flag stays unset, so the help is still due on the next visit.
    if (settings.helpViewWasShown() || !screen)
        return;
    screen->navBar()->showHelpPagePopup(true);
    settings.setHelpViewWasShown(true);
}

void MainListsViewPresentationModel::setupBHG3D()
{
    VekAppMobile *app = VekAppMobile::instance();
    // The board is made on the first visit only; once the app holds one, later visits return here.
    if (!app || app->getbhg3d())
        return;
    auto *board = new ZaviruDorIroz3O;
    // The height is worked out from the screen's density and width, and is set before the app
    // receives the board.
    board->setBoardHeight(VekAppMobile::boardHeightFor(DeviceMetricsHelper::runtimeDPI(),
                                                       DeviceMetricsHelper::screenResolutionX()));
    app->setbhg3d(board);
}

// ---- What the screen shows -------------------------------------------------

void MainListsViewPresentationModel::populateHighScoreBar()
{
    MainListsView *screen = view();
    if (!screen)
        return;
    // The sum goes into a new object, so the sets' own scores stay untouched. Two sets with 3 and
    // 4 green terms show 7. A set without scores adds nothing.
    auto summary = std::make_shared<ScoreSet>();
    for (const TermSetPtr &set : std::as_const(*m_selectedTermSets)) {
        if (set->scores())
            summary->addTotals(*set->scores());
    }
    screen->highScoreBar()->setScores(summary);
    showTodaysBest();
}

void MainListsViewPresentationModel::showTodaysBest()
{
    PlayerProfile &p = profile();
    if (MainListsView *screen = view()) {
        // The lookup uses the ids in the profile, not m_selectedTermSets. With nothing selected it
        // is skipped and the shared empty entry is shown.
        screen->highScoreBar()->setHighScore(p.selectedTermSets().size() > 0
                                                 ? p.activeHighScoreTable().getHighscoreForTermsets(p.selectedTermSets())
                                                 : HighScoreEntry::EMPTY_HIGHSCORE);
    }
}

void MainListsViewPresentationModel::populateList()
{
    MainListsView *screen = view();
    if (!screen)
        return;
    const TermSetList sets = TermsetDataManager::getInstance().getVerifiedCachedTermSets();
    // The ticks live on the set objects themselves, so they are brought in line with the selection
    // before the list gets its rows.
    for (const TermSetPtr &set : sets)
        set->setChecked(isSelected(*set));
    // This also sets the rows' picture loader, so it is in place before the list receives the
    // sets.
    updateUIState();
    screen->termSetList()->sets()->setSets(sets);
}

void MainListsViewPresentationModel::updateUIState()
{
    MainListsView *screen = view();
    if (!screen)
        return;
    // An empty selection puts the screen in the choosing state, one ticked set or more in the
    // ready state.
    screen->setCurrentState(m_selectedTermSets->isEmpty() ? MainListsView::CHOOSING_STATE
                                                          : MainListsView::READY_STATE);
    screen->highScoreBar()->setWinnings(profile().coins());
    for (const TermSetPtr &set : std::as_const(*m_selectedTermSets))
        queuePictures(*set);
    setRowPictureLoaders();
}

// ---- Handlers --------------------------------------------------------------

void MainListsViewPresentationModel::handleTermSetCheckboxClick(const TermSetPtr &set)
{
    // The row has already flipped the set's checked flag, so the flag tells the new state, not the
    // old one.
    if (set->checked()) {
        // Guards against a repeated event, which would otherwise list the set twice and count its
        // scores twice in the bar.
        if (!isSelected(*set)) {
            m_selectedTermSets->append(set);
            profile().addSelectedTermset(set->quizletID());
        }
    } else {
        profile().removeSelectedTermset(set->quizletID());
        // Matches by id, not by pointer, so the set goes even if the row holds another object for
        // it.
        m_selectedTermSets->removeIf([id = set->quizletID()](const TermSetPtr &s) { return s->quizletID() == id; });
    }
    // The next start ticks these sets again, so a crash must not lose them.
    ProfileDataManager::instance().save();
    // The bar and the screen state depend on the selection, but the rows do not change, so the
    // list is not filled again.
    populateHighScoreBar();
    updateUIState();
}

void MainListsViewPresentationModel::handleViewTermSetDetail(const TermSetPtr &set)
{
    SoundManager::instance().playSound(ButtonNavBar::CLICK_SOUND);
    // The pictures are requested before the change of screen, so loading can begin while the
    // details come in.
    queuePictures(*set);
    setRowPictureLoaders();
    dispatch(ChangeViewEvent(ChangeViewEvent::CHANGE_VIEW, Constants::TermSetDetailsViewName, QVariant::fromValue(set)));
}

void MainListsViewPresentationModel::handlePlayClick()
{
    // The bar has played its press sound already.
    if (m_gameStartPending || m_selectedTermSets->isEmpty())
        return;
    // Set before anything is dispatched, so a second press on the way to the game finds it and
    // returns.
    m_gameStartPending = true;
    ProfileDataManager::instance().save();
    QStringList names;
    for (const TermSetPtr &set : std::as_const(*m_selectedTermSets))
        names << set->name();
    Analytics::instance().logEvent(Constants::ANALYTICS_GENERATE_NEW_GRID_EVENT,
                                   {{QStringLiteral("termsets"), names.join(QStringLiteral(" ; "))},
                                    {QStringLiteral("gameMode"), profile().settings().gameplayMode()}});
    // The loading screen has to be asked for first, because the start request that follows waits
    // for the end of a transition.
    dispatch(ShowLoadingViewEvent());
    requestPlayGame();
}

void MainListsViewPresentationModel::requestPlayGame()
{
    // A new run at level 1, sent once the loading screen has come in.
    DelayedExecutionEvent delayed(DelayedExecutionEvent::EXECUTE_ON_TRANSITION_END,
                                  std::make_shared<GameEvent>(GameEvent::START_GAME, *m_selectedTermSets, false));
    dispatch(delayed);
}

void MainListsViewPresentationModel::handleDeleteButtonClick()
{
    MainListsView *screen = view();
    // This is the summary that populateHighScoreBar gave the bar, or null when there is no screen
    // or no summary.
    const std::shared_ptr<ScoreSet> shown = screen ? screen->highScoreBar()->scores() : nullptr;
    TermsetDataManager &store = TermsetDataManager::getInstance();
    // The loop changes the profile's ids and the store, while the list it walks is cleared only
    // afterwards; removing from that list inside the loop would upset the iteration.
    for (const TermSetPtr &set : std::as_const(*m_selectedTermSets)) {
        // Takes out the share this set had added to the summary, so the bar follows without being
        // built again.
        if (shown && set->scores())
            shown->substractTotals(*set->scores());
        // The deleted sets leave the player's selection at once, so no
        // best or high score of a later game counts them.
        profile().removeSelectedTermset(set->quizletID());
        store.removeFromCache(*set);
    }
    // Cleared in place, so whoever shares the store's list sees the empty selection too.
    m_selectedTermSets->clear();
    // Written at once: a crash must not bring the deleted sets back.
    ProfileDataManager::instance().save();
    store.saveCache();
    // Reads the remaining sets from the store again, and the now empty selection puts the screen
    // back in the choosing state.
    populateList();
    // The selection is gone, so the best shown is the empty selection's.
    showTodaysBest();
}

// ---- Helpers ---------------------------------------------------------------

bool MainListsViewPresentationModel::isSelected(const QuizletTermSet &set) const
{
    // Compares ids, since the sets in the list and those in the selection need not be the same
    // objects.
    return std::any_of(m_selectedTermSets->cbegin(), m_selectedTermSets->cend(),
                       [id = set.quizletID()](const TermSetPtr &s) { return s->quizletID() == id; });
}

void MainListsViewPresentationModel::queuePictures(const QuizletTermSet &set) const
{
    if (!controller)
        return;
    // Runs for all ticked sets on each state update, so the same picture can be asked for many
    // times. Null entries and terms without a picture are passed over.
    for (const std::shared_ptr<TermEntry> &entry : set.entries().values()) {
        if (entry && entry->hasImage())
            controller->loadQuizletImage(entry->image());
    }
}

void MainListsViewPresentationModel::setRowPictureLoaders() const
{
    // The saved and the downloaded rows share the one loader.
    if (controller && !TermEntryItem::imagePreloader())
        TermEntryItem::setImagePreloader(controller->imagePreloader());
}
