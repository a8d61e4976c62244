/*
 * Picks the first view from a profile setting. A ticked box passes control to ShowMainViewCommand
 * through an event; otherwise the quickstart view change goes through that class's static helper,
 * which checks for saved sets.
 */
#include "commands/views/OnDataLoadedCommand.h"

#include "commands/views/ShowMainViewCommand.h"
#include "controller/ProfileDataManager.h"
#include "events/ChangeViewEvent.h"
#include "model/Constants.h"
#include "model/PlayerProfile.h"
#include "model/Settings.h"

void OnDataLoadedCommand::execute()
{
    if (ProfileDataManager::instance().currentProfile().settings().dontShowQuickstartAgain()) {
        ApplicationEvent showMain(ApplicationEvent::SHOW_MAIN_VIEW);
        dispatch(showMain);
        return;
    }
    auto quickstart = std::make_shared<ChangeViewEvent>(ChangeViewEvent::CHANGE_VIEW, Constants::QuickStartViewName);
    ShowMainViewCommand::sendBehindDefaultSets(eventDispatcher(), quickstart);
}
