#include "commands/game/PlayAgainCommand.h"

#include "controller/GameplayManager.h"
#include "events/PopViewEvent.h"

#include <stdexcept>

void PlayAgainCommand::execute()
{
    try {
        injector().getInstance<GameplayManager>().playAgain(event->termSets(), event->proceedGame());
    } catch (const std::logic_error &error) {
        // The loading screen is up: go home rather than leave it there.
        qCWarning(lcGameplay) << "Cannot start the game:" << error.what();
        PopViewEvent home(0, true);
        dispatch(home);
    }
}
