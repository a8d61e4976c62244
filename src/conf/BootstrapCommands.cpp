#include "conf/BootstrapCommands.h"

#include "commands/functional/DelayedTillTimeoutCommand.h"
#include "events/DelayedExecutionEvent.h"
#include "platform/CommandMap.h"

// One line per request event: mapEvent<command, event class>(type, one-shot).
// Only instances of the event class (or a subclass) run the command. The
// lines follow the order of the game: the start-up chain (one-shot), saving
// the state, installing the default sets, delayed execution, starting a game,
// generating a board, the first screens, then downloading and saving remote
// sets.
BootstrapCommands::BootstrapCommands(CommandMap &commandMap)
{
    commandMap.mapEvent<DelayedTillTimeoutCommand, DelayedExecutionEvent>(
        DelayedExecutionEvent::EXECUTE_ON_TRANSITION_END, false);
}
