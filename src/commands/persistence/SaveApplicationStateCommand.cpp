/*
 * Saves through the two data singletons directly, so it needs no injected members.
 */
#include "commands/persistence/SaveApplicationStateCommand.h"

#include "controller/ProfileDataManager.h"
#include "controller/TermsetDataManager.h"

void SaveApplicationStateCommand::execute()
{
    ProfileDataManager::instance().save();
    TermsetDataManager::getInstance().saveCache();
}
