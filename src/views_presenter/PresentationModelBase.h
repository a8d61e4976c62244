#pragma once

#include "platform/EventDispatcher.h"

#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QVariantMap>
#include <optional>

class GameController;
class Injector;
class PlayerProfile;
class View;
class ViewNavigator;

// The base of every screen's presentation model. A model lives for the whole
// process (one instance per class); its screen hands itself over while it is
// on stage and drives the fixed sequence of hooks below.
class PresentationModelBase : public QObject
{
    Q_OBJECT
public:
    explicit PresentationModelBase(QObject *parent = nullptr);
    ~PresentationModelBase() override;

    void inject(Injector &injector);
    void postConstruct() { onPostConstruct(); }

    virtual void onPostConstruct() {}
    virtual void preinitialize() {}
    virtual void uiReady() {}
    virtual void activated(const QVariant &data = {});
    virtual void afterTransition() {}
    virtual void BecomeActive(const QVariant &data = {}) { Q_UNUSED(data); }
    virtual void BecomeInactive() {}
    virtual void startAnalyticsDurationEvent() {}
    virtual void stopAnalyticsDurationEvent() {}
    // Extra fields of the screen's payload; none by default.
    virtual std::optional<QVariantMap> viewData() { return std::nullopt; }
    virtual void deactivated();

    // Models that take the data of their view change before viewData is read.
    virtual bool offersModelData() const { return false; }
    virtual void setModelData(const QVariant &data) { Q_UNUSED(data); }

    void addStateChangeListener();
    void changeStateTo(const QString &state);
    virtual void stateReady() {}
    virtual void setupEventBindings() {}
    virtual void removeEventBindings() {}

    void handleSettingsButtonClick(Event &event);
    // The stores' pages, opened through the application object.
    static void handleRateOnAppStoreButtonClick();
    static void handleGooglePlayAppLinkButtonClick();
    // A navigation bar's two store badges open the stores' pages.
    static void listenForStoreBadges(ListenerGroup &listeners, EventDispatcher &navBar);
    // Cancels the back-key event that the navigator sends to the active view;
    // any other event passes untouched.
    static void backKeyHandling(Event &event);

    PlayerProfile &profile() const;

    // The screen, set only while it is on stage with this model.
    View *viewObject() const { return m_viewObject; }
    void setViewObject(View *view) { m_viewObject = view; }
    bool isActive() const { return m_active; }
    bool hasStateListener() const { return m_stateListenerAdded; }

    GameController *controller = nullptr;

protected:
    bool dispatch(Event &event) const;
    bool dispatch(Event &&event) const { return dispatch(event); }
    EventDispatcher *eventDispatcher() const { return m_bus; }
    ViewNavigator *navigator() const { return m_navigator; }

    // The view event of a screen and its timed " - opened" event.
    void beginAnalyticsDuration(const QString &viewEvent);
    void endAnalyticsDuration();

private:
    EventDispatcher *m_bus = nullptr;
    ViewNavigator *m_navigator = nullptr;
    QPointer<View> m_viewObject;
    QMetaObject::Connection m_transitionEnd;
    QMetaObject::Connection m_stateListener;
    bool m_stateListenerAdded = false;
    bool m_active = false;
    QString m_timedEvent;
};

Q_DECLARE_METATYPE(PresentationModelBase *)
