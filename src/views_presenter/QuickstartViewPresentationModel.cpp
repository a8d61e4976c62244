/*
 * Runs the tutorial screen's checkbox and its way out. The payload gives the screen the stored
 * choice, a click on the box saves the new one, and both the back key and the exit event lead to
 * one handler that picks the destination from a flag in the game controller.
 */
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
#include "views/events/QuickstartViewEvent.h"

#include <QCheckBox>

std::optional<QVariantMap> QuickstartViewPresentationModel::viewData()
{
    return QVariantMap{
        {QStringLiteral("dontShowQuickstartAgain"), profile().settings().dontShowQuickstartAgain()},
        {QStringLiteral("web_preloading"), GameController::web_preloading},
    };
}

void QuickstartViewPresentationModel::setupEventBindings()
{
    if (auto *screen = qobject_cast<QuickstartView_TQ *>(viewObject())) {
        const auto exit = [this](Event &e) { handeExitEvent(e); };
        m_screenListeners.listen(screen->events(), View::BACK_KEY_PRESSED, exit);
        m_screenListeners.listen(screen->events(), QuickstartViewEvent::EXIT_EVENT, exit);
        // QCheckBox::clicked fires for the user's clicks but not when code sets the box, so
        // filling the box from the payload does not save the profile.
        m_checkboxChange = connect(screen->dontShowAgainBox(), &QCheckBox::clicked, this,
                                   &QuickstartViewPresentationModel::handleDontShowAganCheckboxClick);
    }
    startAnalyticsDurationEvent();
}

void QuickstartViewPresentationModel::removeEventBindings()
{
    // If no screen was found during setup, the handle is empty, and disconnecting it does nothing.
    disconnect(m_checkboxChange);
    m_screenListeners.clear();
    stopAnalyticsDurationEvent();
}

void QuickstartViewPresentationModel::startAnalyticsDurationEvent()
{
    beginAnalyticsDuration(Constants::ANALYTICS_QUICKSTART_VIEW_EVENT);
}

void QuickstartViewPresentationModel::stopAnalyticsDurationEvent() { endAnalyticsDuration(); }

void QuickstartViewPresentationModel::handleDontShowAganCheckboxClick(bool checked)
{
    profile().settings().setDontShowQuickstartAgain(checked);
    ProfileDataManager::instance().save();
}

void QuickstartViewPresentationModel::handeExitEvent(Event &event)
{
    backKeyHandling(event);
    // With the flag set, the tutorial lies on top of another screen, and popping it returns there.
    // Without the flag, or without a controller, the main view is requested instead.
    if (controller && controller->quickstartView_lauched_from_help_view) {
        // The flag counts for one exit only. It is cleared before the pop, so the next exit leads
        // to the main view unless the flag is set again.
        controller->quickstartView_lauched_from_help_view = false;
        dispatch(PopViewEvent());
        return;
    }
    ApplicationEvent showMain(ApplicationEvent::SHOW_MAIN_VIEW);
    // Tells the receivers of the request that it comes from the tutorial; it must be set before
    // the dispatch.
    showMain.launchedFromQuickstart = true;
    dispatch(showMain);
}
