/*
 * Builds the change to the main list and hands it to sendBehindDefaultSets(), which
 * OnDataLoadedCommand uses too. There the count of cached sets decides whether the change goes out
 * now or travels as the callback of an install request.
 */
#include "commands/views/ShowMainViewCommand.h"

#include "controller/TermsetDataManager.h"
#include "events/ChangeViewEvent.h"
#include "events/ListsEvent.h"
#include "model/Constants.h"

void ShowMainViewCommand::execute()
{
    // One view is popped first for a request from the tutorial, none otherwise.
    auto home = std::make_shared<ChangeViewEvent>(ChangeViewEvent::CHANGE_VIEW, Constants::MainListViewName,
                                                  QVariant(), event->launchedFromQuickstart ? 1 : 0);
    sendBehindDefaultSets(eventDispatcher(), home);
}

void ShowMainViewCommand::sendBehindDefaultSets(EventDispatcher &bus, const EventPtr &change)
{
    if (TermsetDataManager::getInstance().cachedTermsetCount() == 0) {
        ListsEvent install(ListsEvent::SAVE_DEFAULT_TERM_SETS);
        install.callbackEvent = change;
        bus.dispatchEvent(install);
        return;
    }
    bus.dispatchEvent(*change);
}
