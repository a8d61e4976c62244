/*
 * Turns view events from the bus into moves of the view navigator, pairing screens with
 * presentation models. A table built in the constructor maps each view name to a screen factory
 * and a model factory. A request is looked up and checked there, earlier views are dropped, and
 * the model is taken from a cache, or made and injected, before a screen is pushed or the active
 * one is handed the new model. inject must run before onRegister and initPresentationModel, since
 * both use the bus it stores.
 */
#include "views_presenter/ApplicationViewPresentationModel.h"

#include "app/VekAppMobile.h"
#include "controller/GameController.h"
#include "controller/ProfileDataManager.h"
#include "events/ApplicationEvent.h"
#include "events/ChangeViewEvent.h"
#include "events/PersistenceEvent.h"
#include "events/ShowLoadingViewEvent.h"
#include "model/IUpdateable.h"
#include "model/Constants.h"
#include "model/PlayerProfile.h"
#include "model/Settings.h"
#include "platform/Injector.h"
#include "views/board/IGridDisplay.h"
#include "views/GameView.h"
#include "views/LoadingView.h"
#include "views/MainListsView.h"
#include "views/OptionsView_TQ.h"
#include "views/QuickstartView_TQ.h"
#include "views/QuizletSearchView.h"
#include "views/ReviewView.h"
#include "views/TermSetDetailsView.h"
#include "views/ViewWithPresenter.h"
#include "views_presenter/game/end_of_game/BonusCountOutForTimedAndLivesModePM.h"
#include "views_presenter/game/end_of_game/BonusCountOutPM.h"
#include "views_presenter/game/end_of_game/GameCompleteFinalizePM.h"
#include "views_presenter/game/end_of_game/GameFadeInPM.h"
#include "views_presenter/game/intro/GameIntroPresentationModel.h"
#include "views_presenter/LocalTermSetDetailsViewPresentationModel.h"
#include "views_presenter/MainListsViewPresentationModel.h"
#include "views_presenter/game/gameplay/MixedGameViewPresentationModel.h"
#include "views_presenter/OptionsViewPresentationModel.h"
#include "views_presenter/QuickstartViewPresentationModel.h"
#include "views_presenter/QuizletSearchViewPresentationModel.h"
#include "views_presenter/RemoteTermSetDetailsViewPresentationModel.h"
#include "views_presenter/ReviewViewPresentationModel.h"
#include "views_presenter/game/gameplay/TimedPlusLivesGameViewPresentationModel.h"

Q_LOGGING_CATEGORY(lcViewsPresenter, "tallow.views_presenter")

namespace {

// Makes a new screen at each call, whereas models are kept and reused.
template <class Screen>
ViewNavigator::ViewFactory screen()
{
    return [] { return new Screen; };
}

template <class Model>
std::function<ApplicationViewPresentationModel::ModelClass()> model()
{
    return [] {
        // The class name serves as the cache key. A Model without its own Q_OBJECT would report
        // its base's name and so share the base's cache entry. The maker runs only when the cache
        // has nothing under that name.
        return ApplicationViewPresentationModel::ModelClass{
            QString::fromLatin1(Model::staticMetaObject.className()), [] { return std::make_unique<Model>(); }};
    };
}

// The choice between two classes by the stored mode, made anew at each request.
template <class TimedModel, class OtherModel>
std::function<ApplicationViewPresentationModel::ModelClass()> byMode()
{
    return [] {
        const bool timed = ProfileDataManager::instance().currentProfile().settings().gameplayMode() ==
                           Constants::TIMED_AND_LIVES_GAMEPLAY_MODE;
        // model<>() returns a factory; the second pair of parentheses calls it to get the chosen
        // class.
        return timed ? model<TimedModel>()() : model<OtherModel>()();
    };
}

qint64 sinceStart() { return Clock::ui().now(); }

} // namespace

ApplicationViewPresentationModel::ApplicationViewPresentationModel() : m_viewTable(buildViewTable()) {}

ApplicationViewPresentationModel::~ApplicationViewPresentationModel() = default;

QHash<QString, ApplicationViewPresentationModel::ViewDescriptor> ApplicationViewPresentationModel::buildViewTable()
{
    // An empty screen factory marks a phase of a round, which changeView accepts only with swap
    // set. An empty model factory marks a screen that is pushed without a presenter.
    return {
        {Constants::QuickStartViewName, {screen<QuickstartView_TQ>(), model<QuickstartViewPresentationModel>()}},
        {ShowLoadingViewEvent::LOADING_VIEW_NAME, {screen<LoadingView>(), {}}},
        {Constants::MainListViewName, {screen<MainListsView>(), model<MainListsViewPresentationModel>()}},
        {Constants::TermSetDetailsViewName,
         {screen<TermSetDetailsView>(), model<LocalTermSetDetailsViewPresentationModel>()}},
        {Constants::RemoteTermSetDetailsViewName,
         {screen<TermSetDetailsView>(), model<RemoteTermSetDetailsViewPresentationModel>()}},
        {Constants::QuizletSearchViewName, {screen<QuizletSearchView>(), model<QuizletSearchViewPresentationModel>()}},
        {Constants::OptionsViewName, {screen<OptionsView_TQ>(), model<OptionsViewPresentationModel>()}},
        {Constants::GameIntroStateName, {screen<GameView>(), model<GameIntroPresentationModel>()}},
        {Constants::GameMainViewName,
         {{}, byMode<TimedPlusLivesGameViewPresentationModel, MixedGameViewPresentationModel>()}},
        {Constants::GameView_FadeInName, {{}, model<GameFadeInPM>()}},
        {Constants::GameView_BonusCountOutName,
         {{}, byMode<BonusCountOutForTimedAndLivesModePM, BonusCountOutPM>()}},
        {Constants::GameView_FadeOutName, {{}, model<GameCompleteFinalizePM>()}},
        {Constants::ReviewViewName, {screen<ReviewView>(), model<ReviewViewPresentationModel>()}},
    };
}

void ApplicationViewPresentationModel::inject(Injector &injector)
{
    m_injector = &injector;
    m_bus = &injector.getInstance<EventDispatcher>();
    m_navigator = &injector.getInstance<ViewNavigator>();
    // May be null, so each use of view below is tested first.
    view = VekAppMobile::instance();
    controller = &injector.getInstance<GameController>();
}

void ApplicationViewPresentationModel::initPresentationModel()
{
    // The load request goes out before onModelInit, so the view starts with whatever the handlers
    // loaded during the dispatch.
    loadApplicationState();
    qCInfo(lcViewsPresenter).noquote() << QStringLiteral("app initialized: %1ms").arg(sinceStart());
    if (view) {
        view->model = this;
        view->onModelInit();
    }
}

void ApplicationViewPresentationModel::onRegister()
{
    m_listeners.listen<ChangeViewEvent>(*m_bus, ChangeViewEvent::CHANGE_VIEW,
                                        [this](ChangeViewEvent &e) { changeView(e); });
    m_listeners.listen<ChangeViewEvent>(*m_bus, ChangeViewEvent::POP_VIEW, [this](ChangeViewEvent &e) { popView(e); });
    m_listeners.listen<ChangeViewEvent>(*m_bus, ChangeViewEvent::CHANGE_MODEL,
                                        [this](ChangeViewEvent &e) { changeModel(e); });
    m_listeners.listen(*m_bus, ApplicationEvent::CREATE_DEVEDA_GRID_3D, [this](Event &) {
        if (view)
            view->createZaviruDorIroz3O();
    });
    m_listeners.listen(*m_bus, ApplicationEvent::TOGGLE_FULLSCREEN_MODE_REQUEST, [this](Event &) {
        if (view)
            view->toggleFullscreenMode();
    });
    // Sent last, when the listeners above are in place, so a handler that answers with a change of
    // view is heard.
    ApplicationEvent initialized(ApplicationEvent::APPLICATION_VIEW_INITIALIZED);
    m_bus->dispatchEvent(initialized);
}

void ApplicationViewPresentationModel::changeView(ChangeViewEvent &event, bool swap)
{
    // The checks all come before popPreviousViews, so a refused request leaves the stack of views
    // as it was.
    const auto it = m_viewTable.constFind(event.viewName);
    if (it == m_viewTable.cend()) {
        qCWarning(lcViewsPresenter).noquote() << "ignored a request for the unknown view" << event.viewName;
        return;
    }
    const ViewDescriptor &descriptor = *it;
    if (!swap && !descriptor.screen) {
        qCWarning(lcViewsPresenter).noquote() << "ignored" << event.viewName
                                              << "sent with CHANGE_VIEW: it is a phase of a round";
        return;
    }
    // A dynamic_cast of null gives null, so having no active view is refused here too.
    if (swap && !dynamic_cast<ViewWithPresenter *>(m_navigator->activeView())) {
        qCWarning(lcViewsPresenter).noquote() << "ignored the model change to" << event.viewName
                                              << ": the active screen takes no model";
        return;
    }
    popPreviousViews(event);
    if (descriptor.model)
        lauchViewByDescriptor(descriptor, event.data, swap);
    else
        m_navigator->pushView(descriptor.screen, ViewWithPresenter::payload(nullptr, event.data));
}

void ApplicationViewPresentationModel::popView(ChangeViewEvent &event)
{
    popPreviousViews(event);
    // The pop itself comes on top of the event's count: a popViewsNumberBeforeChange of 2 drops
    // three views. With popToFirstView the call above has done all the dropping.
    if (!event.popToFirstView)
        popViewProcessing();
    // Called once, after the last drop, so it acts on the view that remains.
    m_navigator->showTop();
}

void ApplicationViewPresentationModel::popPreviousViews(ChangeViewEvent &event)
{
    if (event.popToFirstView) {
        // The length is read once, before dropping starts. A stack no longer than the offset gives
        // n of 0 or less and drops nothing. The event's own count is ignored on this path.
        for (int n = m_navigator->length() - POP_TO_FIRST_VIEW_OFFSET; n > 0; --n)
            popViewProcessing();
        return;
    }
    // The count is used up in the event itself, so dispatching the same event again drops nothing
    // more here. A negative count drops nothing.
    for (; event.popViewsNumberBeforeChange > 0; --event.popViewsNumberBeforeChange)
        popViewProcessing();
}

void ApplicationViewPresentationModel::popViewProcessing() { m_navigator->dropTopView(); }

void ApplicationViewPresentationModel::lauchViewByDescriptor(const ViewDescriptor &descriptor, const QVariant &data,
                                                             bool swap)
{
    // Asked once for each request: for an entry made by byMode the answer follows the stored mode,
    // so the name and the maker must come from the same call.
    const ModelClass cls = descriptor.model();
    auto cached = m_models.find(cls.name);
    // A model is injected once, right after it is made and before it enters the cache. Later
    // requests get the same object with the state it has kept. After a change of mode the other
    // class gets an entry of its own, and the earlier one stays.
    if (cached == m_models.end()) {
        std::unique_ptr<PresentationModelBase> made = cls.make();
        m_injector->injectInto(*made);
        cached = m_models.emplace(cls.name, std::move(made)).first;
    }
    PresentationModelBase *presenter = cached->second.get();
    // A QVariant can be valid and still null; both cases count as no data, and setModelData is
    // then not called, so a cached presenter keeps what it was last given.
    const bool hasData = data.isValid() && !data.isNull();
    if (presenter->offersModelData() && hasData)
        presenter->setModelData(data);
    // Built after setModelData, so that viewData() can reflect the new data. A presenter with no
    // view data contributes an empty map.
    const QVariantMap payload = ViewWithPresenter::payload(presenter, data, presenter->viewData().value_or(QVariantMap()));
    if (swap) {
        m_navigator->showTop();
        // Fetched and tested again, because changeView looked at the view that was active before
        // popPreviousViews, and the drops may have left another one on top.
        if (auto *screen = dynamic_cast<ViewWithPresenter *>(m_navigator->activeView()))
            screen->changeModel(payload);
    } else {
        m_navigator->pushView(descriptor.screen, payload);
    }
}

// Looks in the cache without ever making a model: null means that no request has yet needed the
// class. The cache keeps ownership of the result.
PresentationModelBase *ApplicationViewPresentationModel::cachedModel(const QString &className) const
{
    const auto it = m_models.find(className);
    return it == m_models.end() ? nullptr : it->second.get();
}

void ApplicationViewPresentationModel::loadApplicationState()
{
    qCInfo(lcViewsPresenter).noquote() << QStringLiteral("loadApplicationState() started: %1ms").arg(sinceStart());
    // The event lives on the stack, so a handler must not keep a reference to it after the
    // dispatch.
    PersistenceEvent load(PersistenceEvent::LOAD_APPLICATION_STATE);
    m_bus->dispatchEvent(load);
}

void ApplicationViewPresentationModel::saveApplicationState()
{
    PersistenceEvent save(PersistenceEvent::SAVE_APPLICATION_STATE);
    m_bus->dispatchEvent(save);
}

void ApplicationViewPresentationModel::publicDispatch(Event &event) { m_bus->dispatchEvent(event); }

void ApplicationViewPresentationModel::UpdateEachFrameProcessing(double dt)
{
    // The controller goes first, so the board is updated after the game's own step for the same
    // dt.
    controller->Update(dt);
    // The display is asked for anew each frame, and one that is null or not IUpdateable is
    // skipped.
    if (auto *board = dynamic_cast<IUpdateable *>(controller->gridDisplay()))
        board->Update(dt);
}

PlayerProfile &ApplicationViewPresentationModel::profile() const
{
    // Fetched at each call and not stored, so a switch of the current profile takes effect at
    // once.
    return ProfileDataManager::instance().currentProfile();
}
