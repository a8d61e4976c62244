/*
 * Opens the quickstart view, raising the controller's flag before the event goes out so that code
 * handling the change already finds it set.
 */
#include "commands/views/ShowQuickstartViewCommand.h"

#include "controller/GameController.h"
#include "events/ChangeViewEvent.h"
#include "model/Constants.h"

void ShowQuickstartViewCommand::inject(Injector &injector) { m_controller = &injector.getInstance<GameController>(); }

void ShowQuickstartViewCommand::execute()
{
    m_controller->quickstartView_lauched_from_help_view = true;
    ChangeViewEvent quickstart(ChangeViewEvent::CHANGE_VIEW, Constants::QuickStartViewName);
    dispatch(quickstart);
}
