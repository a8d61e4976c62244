#pragma once

#include "app/Vek_TQ.h"
#include "controller/ProfileDataManager.h"
#include "model/PlayerProfile.h"
#include "model/Settings.h"
#include "platform/ViewNavigator.h"
#include "views/ViewWithPresenter.h"
#include "views_presenter/ApplicationViewPresentationModel.h"
#include "views_presenter/PresentationModelBase.h"

#include <memory>

// A started application on the current (temporary) profile, with the UI
// clock driven by hand: the start-up chain has run and the first screen shows.
struct StartedApp
{
    explicit StartedApp(bool tutorialTicked = false)
    {
        if (tutorialTicked) {
            ProfileDataManager::instance().currentProfile().settings().setDontShowQuickstartAgain(true);
            ProfileDataManager::instance().save();
            ProfileDataManager::resetForTests();
        }
        app = std::make_unique<Vek_TQ>();
        app->resize(1280, 800);
        app->navigator().setAnimated(false);
        app->addToStage();
        app->applicationComplete(); // frames now follow the UI clock
        settle();
    }
    ~StartedApp()
    {
        app.reset();
        Clock::ui().purge();
    }
    // Lets every transition and short delay run out.
    static void settle() { Clock::ui().advance(ViewNavigator::TRANSITION_MS + 1000); }

    ViewNavigator &nav() const { return app->navigator(); }
    ApplicationViewPresentationModel &mediator() const { return *app->model; }
    void send(Event &&e) const
    {
        mediator().publicDispatch(e);
        settle();
    }
    QString activeClass() const { return QString::fromLatin1(nav().activeView()->metaObject()->className()); }
    QString modelClass() const
    {
        auto *screen = qobject_cast<ViewWithPresenter *>(nav().activeView());
        return screen && screen->presenter() ? QString::fromLatin1(screen->presenter()->metaObject()->className())
                                             : QString();
    }

    std::unique_ptr<Vek_TQ> app;
};
