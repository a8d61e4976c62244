/*
 * Gives the screens' models their shared services and the fixed order in which a screen's visit
 * begins and ends. inject must come first, as it supplies the bus, the navigator and the game
 * controller that the rest relies on. Activation then passes the data on and binds the events, and
 * deactivation undoes this. The end of a transition and the end of a state change are each awaited
 * with a connection that serves once.
 */
#include "views_presenter/PresentationModelBase.h"

#include "app/VekAppMobile.h"
#include "controller/GameController.h"
#include "controller/ProfileDataManager.h"
#include "events/ChangeViewEvent.h"
#include "events/PopViewEvent.h"
#include "model/Constants.h"
#include "platform/Analytics.h"
#include "platform/EventDispatcher.h"
#include "platform/Injector.h"
#include "platform/View.h"
#include "platform/ViewNavigator.h"
#include "views/components/ButtonNavBar.h"

PresentationModelBase::PresentationModelBase(QObject *parent) : QObject(parent) {}

PresentationModelBase::~PresentationModelBase() = default;

void PresentationModelBase::inject(Injector &injector)
{
    // The bus is required, while the navigator and the controller stay null when they have no
    // mapping, so their users must check them. The model keeps plain pointers and owns none of the
    // three.
    m_bus = &injector.getInstance<EventDispatcher>();
    if (injector.hasMapping<ViewNavigator>())
        m_navigator = &injector.getInstance<ViewNavigator>();
    if (injector.hasMapping<GameController>())
        controller = &injector.getInstance<GameController>();
}

// Without a bus the event goes nowhere and the caller gets true.
bool PresentationModelBase::dispatch(Event &event) const { return m_bus ? m_bus->dispatchEvent(event) : true; }

void PresentationModelBase::activated(const QVariant &data)
{
    m_active = true;
    // A transition end still awaited from an earlier visit must not call the hook for this one.
    // Without a navigator nothing is awaited and afterTransition is not called from here.
    QObject::disconnect(m_transitionEnd);
    if (m_navigator) {
        m_transitionEnd = connect(m_navigator, &ViewNavigator::transitionEnd, this,
                                  EventDispatcher::guardedSlot("transitionEnd", [this] {
            // Disconnected before the hook runs, so that a transition started inside it cannot
            // call it again.
            QObject::disconnect(m_transitionEnd);
            afterTransition();
        }));
    }
    // The data arrives before the bindings, so handlers can already rely on what BecomeActive
    // stored.
    BecomeActive(data);
    setupEventBindings();
}

void PresentationModelBase::deactivated()
{
    m_active = false;
    QObject::disconnect(m_transitionEnd);
    removeEventBindings();
    if (m_stateListenerAdded && m_viewObject) {
        QObject::disconnect(m_stateListener);
        m_stateListenerAdded = false;
    }
    BecomeInactive();
}

void PresentationModelBase::addStateChangeListener()
{
    if (!m_viewObject)
        return;
    // Asking twice still leaves one connection, so stateReady runs once for one state change.
    QObject::disconnect(m_stateListener);
    m_stateListenerAdded = true;
    m_stateListener = connect(m_viewObject, &View::stateChangeComplete, this,
                              EventDispatcher::guardedSlot("stateChangeComplete", [this] {
        // The listener is released before stateReady, which may therefore ask for the next change
        // itself.
        QObject::disconnect(m_stateListener);
        m_stateListenerAdded = false;
        stateReady();
    }));
}

void PresentationModelBase::changeStateTo(const QString &state)
{
    if (!m_viewObject)
        return;
    // A screen already in the wanted state gets stateReady at once. Otherwise the state is set,
    // and stateReady follows only if addStateChangeListener was called before.
    if (m_viewObject->currentState() == state) {
        stateReady();
        return;
    }
    m_viewObject->setCurrentState(state);
}

void PresentationModelBase::handleSettingsButtonClick(Event &)
{
    ChangeViewEvent change(ChangeViewEvent::CHANGE_VIEW, Constants::OptionsViewName);
    dispatch(change);
}

void PresentationModelBase::handleRateOnAppStoreButtonClick()
{
    if (VekAppMobile *app = VekAppMobile::instance())
        app->navigateToRateApp();
}

void PresentationModelBase::handleGooglePlayAppLinkButtonClick()
{
    if (VekAppMobile *app = VekAppMobile::instance())
        app->navigateToGooglePlayAppLink();
}

void PresentationModelBase::listenForStoreBadges(ListenerGroup &listeners, EventDispatcher &navBar)
{
    // The listeners join the caller's group and so end together with its other bindings.
    listeners.listen(navBar, ButtonNavBar::APPSTORE_LINK_CLICKED, [](Event &) { handleRateOnAppStoreButtonClick(); });
    listeners.listen(navBar, ButtonNavBar::GPLAY_LINK_CLICKED, [](Event &) { handleGooglePlayAppLinkButtonClick(); });
}

void PresentationModelBase::backKeyHandling(Event &event)
{
    if (event.type() == View::BACK_KEY_PRESSED)
        event.preventDefault();
}

PlayerProfile &PresentationModelBase::profile() const { return ProfileDataManager::instance().currentProfile(); }

void PresentationModelBase::beginAnalyticsDuration(const QString &viewEvent)
{
    Analytics::instance().logEvent(viewEvent);
    // The name is kept for the matching end. Only one is held, so a begin must be ended before the
    // next begin.
    m_timedEvent = viewEvent + QStringLiteral(" - opened");
    Analytics::instance().startTimedEvent(m_timedEvent);
}

void PresentationModelBase::endAnalyticsDuration()
{
    // The name is emptied as it is handed over, so a second end, or one without a begin, does
    // nothing.
    if (!m_timedEvent.isEmpty())
        Analytics::instance().endTimedEvent(std::exchange(m_timedEvent, QString()));
}

