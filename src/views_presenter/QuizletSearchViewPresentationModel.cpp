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
#include "views/NoticePopup.h"
#include "views/QuizletSearchView.h"
#include "views/components/ButtonNavBar.h"
#include "views/components/itemrenderers/TermSetItem.h"
#include "views/components/itemrenderers/TermSetListModel.h"
#include "views/components/itemrenderers/TermSetListView.h"
#include "views/events/TermSetRowEvent.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
QString statusText(const QString &state, int results)
{
    if (state == QLatin1String("Searching"))
        return QObject::tr("Searching…");
    if (state == QLatin1String("NoResult"))
        return QObject::tr("No sets found. Try other words.");
    if (state == QLatin1String("Failed"))
        return QObject::tr("The flash-card service could not be reached.");
    if (state == QLatin1String("Saving"))
        return QObject::tr("Saving…");
    if (state == QLatin1String("LoadFailed"))
        return QObject::tr("The sets could not be downloaded. Please try again.");
    if (state == QLatin1String("Results"))
        return QObject::tr("%n set(s) found: tick the ones to save.", nullptr, results);
    return QString();
}
} // namespace

QuizletSearchViewPresentationModel::~QuizletSearchViewPresentationModel() = default;

QuizletSearchView *QuizletSearchViewPresentationModel::view() const
{
    return qobject_cast<QuizletSearchView *>(viewObject());
}

void QuizletSearchViewPresentationModel::onPostConstruct()
{
    if (!eventDispatcher())
        return;
    m_busListeners.listen(*eventDispatcher(), QuizletLoaderEvent::FAILED_TO_LOAD_REMOTE_QUIZLET_SET,
                          [this](Event &) { showState(QStringLiteral("Failed")); });
    m_busListeners.listen(*eventDispatcher(), QuizletLoaderEvent::FAILED_TO_SAVE_REMOTE_SET,
                          [this](Event &) { showState(QStringLiteral("LoadFailed")); });
    m_busListeners.listen(*eventDispatcher(), ApplicationEvent::SHOW_TERM_SET_DETAILS_ERROR_POPUP,
                          [this](Event &) { openTooFewTermsNotice(); });
}

void QuizletSearchViewPresentationModel::BecomeActive(const QVariant &) { showResults(); }

void QuizletSearchViewPresentationModel::setupEventBindings()
{
    startAnalyticsDurationEvent();
    QuizletSearchView *screen = view();
    if (!screen)
        return;
    const auto start = EventDispatcher::guardedSlot("search", [this] {
        if (QuizletSearchView *s = view())
            search(s->searchField()->text());
    });
    m_connections << connect(screen->searchButton(), &QPushButton::clicked, this, start);
    m_connections << connect(screen->searchField(), &QLineEdit::returnPressed, this, start);
    EventDispatcher &bar = screen->navBar()->events();
    m_navBarListeners.listen(bar, ButtonNavBar::SAVE_CLICKED, [this](Event &) { save(); });
    m_navBarListeners.listen(bar, ButtonNavBar::LISTS_CLICKED, [this](Event &) { dispatch(PopViewEvent()); });
    m_navBarListeners.listen(bar, ButtonNavBar::SETTINGS_CLICKED, [this](Event &e) { handleSettingsButtonClick(e); });
    m_rowListeners.listen<TermSetRowEvent>(screen->events(), TermSetItem::LIST_SELECTED, [this](TermSetRowEvent &e) {
        if (!e.list || !m_selection)
            return;
        m_selection->removeAll(e.list);
        if (e.list->checked())
            m_selection->append(e.list);
        if (QuizletSearchView *s = view())
            s->navBar()->setSaveEnabled(!m_selection->isEmpty());
    });
}

void QuizletSearchViewPresentationModel::removeEventBindings()
{
    for (const auto &c : std::as_const(m_connections))
        disconnect(c);
    m_connections.clear();
    m_navBarListeners.clear();
    m_rowListeners.clear();
    stopAnalyticsDurationEvent();
}

void QuizletSearchViewPresentationModel::startAnalyticsDurationEvent()
{
    beginAnalyticsDuration(Constants::ANALYTICS_QUIZLET_SEARCH_VIEW_EVENT);
}

void QuizletSearchViewPresentationModel::stopAnalyticsDurationEvent() { endAnalyticsDuration(); }

void QuizletSearchViewPresentationModel::search(const QString &text)
{
    const QString term = text.trimmed();
    if (term.isEmpty())
        return;
    Analytics::instance().logEvent(Constants::ANALYTICS_QUIZLET_SEARCH_REQUEST_EVENT);
    QuizletSearchManager::searchDoneFirstTime = true;
    m_selection = std::make_shared<QuizletSearchManager::ResultList>();
    m_searchListeners.clear();
    m_results = m_manager.getSetsForTerm(term);
    m_searchListeners.listen(m_manager, QuizletSearchManager::SEARCH_RETURNED, [this](Event &) { showResults(); });
    m_searchListeners.listen(m_manager, QuizletSearchManager::SEARCH_NORESULT,
                             [this](Event &) { showState(QStringLiteral("NoResult")); });
    m_searchListeners.listen(m_manager, QuizletSearchManager::SEARCH_ERROR,
                             [this](Event &) { showState(QStringLiteral("Failed")); });
    showState(QStringLiteral("Searching"));
}

void QuizletSearchViewPresentationModel::save()
{
    if (m_selection->isEmpty())
        return;
    showState(QStringLiteral("Saving"));
    QuizletLoaderEvent request(QuizletLoaderEvent::SAVE_REMOTE_SETS);
    request.setsToSave = m_selection;
    dispatch(request);
}

void QuizletSearchViewPresentationModel::showState(const QString &state)
{
    QuizletSearchView *screen = view();
    if (!screen)
        return;
    screen->setCurrentState(state);
    screen->status()->setText(statusText(state, m_results ? int(m_results->size()) : 0));
    screen->navBar()->setSaveEnabled(state == QLatin1String("Results") && !m_selection->isEmpty());
}

void QuizletSearchViewPresentationModel::showResults()
{
    QuizletSearchView *screen = view();
    if (!screen || !m_results)
        return;
    TermSetListView *list = screen->resultList();
    const QList<int> excluded = controller ? controller->excludedRemoteTermSets() : QList<int>();
    for (const auto &set : std::as_const(*m_results))
        set->setChecked(m_selection->contains(set));
    list->sets()->setSets(*m_results);
    for (int row = 0; row < m_results->size(); ++row)
        list->setRowHidden(row, excluded.contains(m_results->at(row)->quizletID()));
    showState(QStringLiteral("Results"));
}

void QuizletSearchViewPresentationModel::openTooFewTermsNotice()
{
    VekAppMobile *app = VekAppMobile::instance();
    if (!app)
        return;
    if (!m_notice) {
        m_notice = new NoticePopup(app);
        m_notice->setMessage(tr("This term set has too few terms to play."));
    }
    m_notice->open(app, true);
}
