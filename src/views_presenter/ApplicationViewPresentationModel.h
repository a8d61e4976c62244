#pragma once

#include "platform/EventDispatcher.h"
#include "platform/ViewNavigator.h"

#include <QHash>
#include <QLoggingCategory>
#include <QObject>
#include <functional>
#include <memory>
#include <unordered_map>

class ChangeViewEvent;
class Event;
class EventDispatcher;
class GameController;
class Injector;
class PlayerProfile;
class PresentationModelBase;
class VekAppMobile;

Q_DECLARE_LOGGING_CATEGORY(lcViewsPresenter)

// The root navigation mediator: the only object that changes screens. It turns
// the navigation events into pushes, pops and model swaps through one table of
// view names, keeps one instance of each presentation-model class for the
// process, and passes the frame delta to the round controller and the board.
class ApplicationViewPresentationModel : public QObject
{
    Q_OBJECT
public:
    static constexpr int POP_TO_FIRST_VIEW_OFFSET = 2;

    // A presentation-model class: its name (the cache key) and how to make one.
    struct ModelClass {
        QString name;
        std::function<std::unique_ptr<PresentationModelBase>()> make;
    };
    struct ViewDescriptor {
        ViewNavigator::ViewFactory screen;     // may be empty: a phase of a round
        std::function<ModelClass()> model;     // may be empty: the loading screen
    };

    ApplicationViewPresentationModel();
    ~ApplicationViewPresentationModel() override;

    void inject(Injector &injector);
    void postConstruct() { initPresentationModel(); }
    void initPresentationModel();
    void onRegister();

    void changeView(ChangeViewEvent &event, bool swap = false);
    void changeModel(ChangeViewEvent &event) { changeView(event, true); }
    void popView(ChangeViewEvent &event);
    // Makes the pops a request asks for before its change, one by one,
    // counting the event's field down; the view left on top is shown only
    // by the change that follows.
    void popPreviousViews(ChangeViewEvent &event);
    // One pop on the navigator.
    void popViewProcessing();
    void lauchViewByDescriptor(const ViewDescriptor &descriptor, const QVariant &data, bool swap);

    void loadApplicationState();
    void saveApplicationState();
    void publicDispatch(Event &event);
    void UpdateEachFrameProcessing(double dt);

    PlayerProfile &profile() const;

    VekAppMobile *view = nullptr;
    GameController *controller = nullptr;

    // The one model of a class, when it has been made.
    PresentationModelBase *cachedModel(const QString &className) const;
    const QHash<QString, ViewDescriptor> &viewTable() const { return m_viewTable; }

private:
    static QHash<QString, ViewDescriptor> buildViewTable();

    EventDispatcher *m_bus = nullptr;
    Injector *m_injector = nullptr;
    ViewNavigator *m_navigator = nullptr;
    QHash<QString, ViewDescriptor> m_viewTable;
    std::unordered_map<QString, std::unique_ptr<PresentationModelBase>> m_models;
    ListenerGroup m_listeners;
};
