/*
 * Searches for term sets, lets the player tick some of the results and asks for them to be saved.
 * The search manager fills the result list and reports back by events; the list passes through an
 * exclusion filter on its way to the screen, and ticks collect in a separate selection. The
 * screen's named state follows each step and, together with the ticks, decides whether Save is
 * enabled. Results, query and selection stay in the model between visits, so uiReady rebuilds the
 * screen from them.
 */
#include "views_presenter/QuizletSearchViewPresentationModel.h"

#include "app/VekAppMobile.h"
#include "controller/GameController.h"
#include "events/ApplicationEvent.h"
#include "events/PopViewEvent.h"
#include "events/QuizletLoaderEvent.h"
#include "model/Constants.h"
#include "model/QuizletTermSet.h"
#include "platform/Analytics.h"
#include "platform/EventDispatcher.h"
#include "platform/skins/SkinnedButton.h"
#include "views/QuizletSearchView.h"
#include "views/components/ButtonNavBar.h"
#include "views/components/itemrenderers/TermSetItem.h"
#include "views/components/itemrenderers/TermSetListModel.h"
#include "views/components/itemrenderers/TermSetListView.h"
#include "views/events/TermSetRowEvent.h"
#include "views/popups/TermSetErrorPopup.h"
#include "views_presenter/ApplicationViewPresentationModel.h"

#include <QLineEdit>

QuizletSearchViewPresentationModel::~QuizletSearchViewPresentationModel() = default;

QuizletSearchView *QuizletSearchViewPresentationModel::view() const
{
    return qobject_cast<QuizletSearchView *>(viewObject());
}

void QuizletSearchViewPresentationModel::onPostConstruct()
{
    // The filter function is made once here, before listedSets first needs it.
    m_listFilter = m_excludingFilter.generateFilterFunction();
    // These listeners need the bus, so inject must have run before. They are in a group of their
    // own that removeEventBindings leaves alone: a load or a save may fail after the screen was
    // left, and the handlers below deal with both cases.
    if (!eventDispatcher())
        return;
    m_busListeners.listen(*eventDispatcher(), QuizletLoaderEvent::FAILED_TO_LOAD_REMOTE_QUIZLET_SET,
                          [this](Event &) { onQuizletSetLoadingFailed(); });
    m_busListeners.listen(*eventDispatcher(), QuizletLoaderEvent::FAILED_TO_SAVE_REMOTE_SET,
                          [this](Event &) { onRemoteSetSavingFailed(); });
    m_busListeners.listen(*eventDispatcher(), ApplicationEvent::SHOW_TERM_SET_DETAILS_ERROR_POPUP,
                          [this](Event &) { showTermSetsDetailsErrorPopup(); });
}

void QuizletSearchViewPresentationModel::BecomeActive(const QVariant &data) { m_data = data; }

std::optional<QVariantMap> QuizletSearchViewPresentationModel::viewData()
{
    return QVariantMap{{QStringLiteral("isJapaneseVersion"), GameController::is_Japanese_version()}};
}

void QuizletSearchViewPresentationModel::setupEventBindings()
{
    // Started ahead of the screen check, because removeEventBindings stops it in either case.
    startAnalyticsDurationEvent();
    QuizletSearchView *screen = view();
    if (!screen)
        return;
    m_screenListeners.listen(screen->events(), View::BACK_KEY_PRESSED, [this](Event &e) { handleListsButtonClick(e); });
    m_screenListeners.listen<TermSetRowEvent>(screen->events(), TermSetItem::LIST_SELECTED, [this](TermSetRowEvent &e) {
        if (e.list)
            handleTermsetCheckboxClick(e.list);
    });
    m_screenListeners.listen<TermSetRowEvent>(screen->events(), TermSetItem::LIST_VIEW_CLICK, [this](TermSetRowEvent &e) {
        if (e.list)
            handleWordListView(e.list);
    });
    EventDispatcher &bar = screen->navBar()->events();
    m_screenListeners.listen(bar, ButtonNavBar::SAVE_CLICKED, [this](Event &) { handleSaveButtonClick(); });
    m_screenListeners.listen(bar, ButtonNavBar::LISTS_CLICKED, [this](Event &e) { handleListsButtonClick(e); });
    m_screenListeners.listen(bar, ButtonNavBar::SETTINGS_CLICKED, [this](Event &e) { handleSettingsButtonClick(e); });
    listenForStoreBadges(m_screenListeners, bar);
    // The search manager's events are heard only while the screen is bound. Results that arrive
    // later are picked up by uiReady, which reads the kept list again.
    m_screenListeners.listen(m_qsm, QuizletSearchManager::SEARCH_RETURNED, [this](Event &) { handleSearchReturned(); });
    m_screenListeners.listen(m_qsm, QuizletSearchManager::SEARCH_ERROR, [this](Event &) { showState(QStringLiteral("Failed")); });
    m_screenListeners.listen(m_qsm, QuizletSearchManager::SEARCH_NORESULT,
                             [this](Event &) { showState(QStringLiteral("NoResult")); });
    m_connections << connect(screen->btnSearch(), &SkinnedButton::pressed, this,
                             EventDispatcher::guardedSlot("search", [this] { handleSearchClick(); }));
}

void QuizletSearchViewPresentationModel::removeEventBindings()
{
    for (const auto &c : std::as_const(m_connections))
        disconnect(c);
    m_connections.clear();
    m_screenListeners.clear();
    stopAnalyticsDurationEvent();
}

void QuizletSearchViewPresentationModel::startAnalyticsDurationEvent()
{
    beginAnalyticsDuration(Constants::ANALYTICS_QUIZLET_SEARCH_VIEW_EVENT);
}

void QuizletSearchViewPresentationModel::stopAnalyticsDurationEvent() { endAnalyticsDuration(); }

void QuizletSearchViewPresentationModel::uiReady()
{
    // The kept results come back under the words that found them.
    if (QuizletSearchView *screen = view())
        screen->txtSearch()->setText(m_lastQuery);
    // The exclusions come first, because both the shown list and the check of the selection depend
    // on the filter. The Save button comes last of these, once the ticks and the list agree.
    if (!excludedTermSets().isEmpty())
        applyExcludingTermSetsFilter();
    fillResultList();
    dropStaleSelection();
    updateSaveButtonState();
    // A failure noted while the screen was away is shown once; the exchange clears the note as it
    // is read.
    if (std::exchange(m_showFailedOnReturn, false))
        showState(QStringLiteral("Failed"));
}

void QuizletSearchViewPresentationModel::handleSearchClick()
{
    QuizletSearchView *screen = view();
    if (!screen)
        return;
    QuizletSearchManager::searchDoneFirstTime = true;
    screen->groupOnFirstLoad()->hide();
    // The selection belongs to the previous results, so a new search starts with none.
    m_selectedQts.clear();
    const QString text = screen->txtSearch()->text();
    m_lastQuery = text;
    Analytics::instance().logEvent(Constants::ANALYTICS_QUIZLET_SEARCH_REQUEST_EVENT, {{QStringLiteral("searchString"), text}});
    // The list is shown at once, as it stands when the request is made, and filled again when the
    // manager reports that the search has returned.
    m_quizletList = m_qsm.getSetsForTerm(text);
    fillResultList();
    if (!excludedTermSets().isEmpty())
        applyExcludingTermSetsFilter();
    // Loading is not one of the states that allow saving, so this also turns Save off.
    showState(QStringLiteral("Loading"));
}

void QuizletSearchViewPresentationModel::handleSearchReturned()
{
    fillResultList();
    showChoosingOrReady();
}

void QuizletSearchViewPresentationModel::handleTermsetCheckboxClick(const TermSetPtr &set)
{
    // Removing the set first keeps it from being listed twice. With A and B selected, another
    // event for a ticked A gives B, A; for an unticked A it gives B alone. The set's own flag must
    // already hold the new value when the event arrives.
    m_selectedQts.removeAll(set);
    if (set->checked())
        m_selectedQts.append(set);
    showChoosingOrReady();
}

void QuizletSearchViewPresentationModel::handleWordListView(const TermSetPtr &set)
{
    QuizletLoaderEvent preview(QuizletLoaderEvent::LOAD_REMOTE_QUIZLET_SET, set);
    dispatch(preview);
}

void QuizletSearchViewPresentationModel::handleSaveButtonClick()
{
    if (m_selectedQts.isEmpty())
        return;
    // The state changes before the request goes out, so that a failure reported during the
    // dispatch is not overwritten by Saving. It also turns Save off, which prevents a second
    // request meanwhile.
    showState(QStringLiteral("Saving"));
    QuizletLoaderEvent request(QuizletLoaderEvent::SAVE_REMOTE_SETS);
    // The request gets its own copy of the list, so later ticks do not alter what is being saved;
    // the sets in it are the same objects.
    request.setsToSave = std::make_shared<QuizletSearchManager::ResultList>(m_selectedQts);
    dispatch(request);
}

void QuizletSearchViewPresentationModel::handleListsButtonClick(Event &event)
{
    backKeyHandling(event);
    dispatch(PopViewEvent());
}

void QuizletSearchViewPresentationModel::onQuizletSetLoadingFailed()
{
    // Without a screen there is no state to change, so the failure is noted for uiReady to show on
    // the next visit.
    if (view())
        showState(QStringLiteral("Failed"));
    else
        m_showFailedOnReturn = true;
}

void QuizletSearchViewPresentationModel::onRemoteSetSavingFailed()
{
    if (!view()) {
        qCInfo(lcViewsPresenter) << "a save failed after the search screen was left";
        return;
    }
    // LoadFailed counts as a state with a visible list, so Save comes back on as long as a listed
    // set is still ticked.
    changeStateTo(QStringLiteral("LoadFailed"));
    updateSaveButtonState();
}

void QuizletSearchViewPresentationModel::showTermSetsDetailsErrorPopup()
{
    if (QuizletSearchView *screen = view()) {
        screen->showTermSetsDetailsErrorPopup();
        return;
    }
    // The player left during the save: the notice still says why a set is missing.
    VekAppMobile *app = VekAppMobile::instance();
    if (!app)
        return;
    auto *notice = new TermSetErrorPopup;
    notice->open(app, true);
    notice->releaseWhenDone();
}

void QuizletSearchViewPresentationModel::showState(const QString &state)
{
    if (!view())
        return;
    // The button is updated after the change because it reads the screen's current state.
    changeStateTo(state);
    updateSaveButtonState();
}

void QuizletSearchViewPresentationModel::showChoosingOrReady()
{
    showState(m_selectedQts.isEmpty() ? QStringLiteral("Choosing") : QStringLiteral("Ready"));
}

// Save needs both a state that shows the list and at least one ticked set in it. With one set
// ticked, Ready turns it on and Loading turns it off. The ticks are read from the filtered sets,
// so a ticked set that is excluded does not count.
void QuizletSearchViewPresentationModel::updateSaveButtonState()
{
    QuizletSearchView *screen = view();
    if (!screen)
        return;
    const QString state = screen->currentState();
    // Save stays as it was after a failed save, so the player can try again.
    const bool listShown = state == QLatin1String("Choosing") || state == QLatin1String("Ready") ||
                           state == QLatin1String("LoadFailed");
    const auto listed = listedSets();
    const bool ticked = std::any_of(listed.begin(), listed.end(), [](const TermSetPtr &s) { return s->checked(); });
    screen->navBar()->setSaveEnabled(listShown && ticked);
}

void QuizletSearchViewPresentationModel::dropStaleSelection()
{
    const auto listed = listedSets();
    // A set stays selected only if it is both ticked and listed. From A, B and C, with B unticked
    // and C excluded, only A remains.
    m_selectedQts.removeIf([&](const TermSetPtr &s) { return !s->checked() || !listed.contains(s); });
}

QList<int> QuizletSearchViewPresentationModel::excludedTermSets() const
{
    return controller ? controller->excludedRemoteTermSets() : QList<int>();
}

void QuizletSearchViewPresentationModel::applyExcludingTermSetsFilter()
{
    // The filter works with text, so id 42 is added as "42". The list is refilled afterwards
    // because the screen still shows the sets from before.
    for (int id : excludedTermSets())
        m_excludingFilter.addFilterType(QString::number(id));
    fillResultList();
}

QuizletSearchManager::ResultList QuizletSearchViewPresentationModel::listedSets() const
{
    QuizletSearchManager::ResultList listed;
    // The order of the results is kept. m_quizletList is read without a check, so it must point to
    // a list even before the first search, when uiReady already comes through here.
    std::copy_if(m_quizletList->begin(), m_quizletList->end(), std::back_inserter(listed),
                 [this](const TermSetPtr &s) { return m_listFilter(*s); });
    return listed;
}

void QuizletSearchViewPresentationModel::fillResultList()
{
    QuizletSearchView *screen = view();
    if (!screen)
        return;
    // The whole list is replaced, so rows that the filter now rejects disappear too.
    screen->lstWordLists()->sets()->setSets(listedSets());
}
