#include "views_presenter/QuickstartViewPresentationModel.h"

#include "controller/GameController.h"
#include "controller/ProfileDataManager.h"
#include "events/ApplicationEvent.h"
#include "events/PopViewEvent.h"
#include "model/Constants.h"
#include "model/PlayerProfile.h"
#include "model/Settings.h"
#include "platform/EventDispatcher.h"
#include "views/QuickstartView_TQ.h"

#include <QCheckBox>
#include <QPushButton>

void QuickstartViewPresentationModel::BecomeActive(const QVariant &)
{
    if (auto *screen = qobject_cast<QuickstartView_TQ *>(viewObject()))
        screen->dontShowAgainBox()->setChecked(profile().settings().dontShowQuickstartAgain());
}

void QuickstartViewPresentationModel::setupEventBindings()
{
    startAnalyticsDurationEvent();
    auto *screen = qobject_cast<QuickstartView_TQ *>(viewObject());
    if (!screen)
        return;
    m_connections << connect(screen->exitButton(), &QPushButton::clicked, this,
                             EventDispatcher::guardedSlot("exitQuickstart", [this] { exitQuickstart(); }));
    m_connections << connect(screen->dontShowAgainBox(), &QCheckBox::toggled, this,
                             EventDispatcher::guardedSlot("dontShowAgain",
                                                          [this](bool checked) { setDontShowAgain(checked); }));
    m_backKey = ScopedListener(screen->events(), View::BACK_KEY_PRESSED, [this](Event &e) {
        backKeyHandling(e);
        exitQuickstart();
    });
}

void QuickstartViewPresentationModel::removeEventBindings()
{
    for (const auto &c : std::as_const(m_connections))
        disconnect(c);
    m_connections.clear();
    m_backKey.reset();
    stopAnalyticsDurationEvent();
}

void QuickstartViewPresentationModel::startAnalyticsDurationEvent()
{
    beginAnalyticsDuration(Constants::ANALYTICS_QUICKSTART_VIEW_EVENT);
}

void QuickstartViewPresentationModel::stopAnalyticsDurationEvent() { endAnalyticsDuration(); }

void QuickstartViewPresentationModel::setDontShowAgain(bool dontShow)
{
    Settings &settings = profile().settings();
    if (settings.dontShowQuickstartAgain() == dontShow)
        return;
    settings.setDontShowQuickstartAgain(dontShow);
    ProfileDataManager::instance().save();
}

void QuickstartViewPresentationModel::exitQuickstart()
{
    if (controller && controller->quickstartView_lauched_from_help_view) {
        controller->quickstartView_lauched_from_help_view = false;
        dispatch(PopViewEvent());
        return;
    }
    ApplicationEvent showMain(ApplicationEvent::SHOW_MAIN_VIEW);
    showMain.launchedFromQuickstart = true;
    dispatch(showMain);
}
