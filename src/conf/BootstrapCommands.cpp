#include "conf/BootstrapCommands.h"

#include "commands/functional/DelayedTillTimeoutCommand.h"
#include "commands/game/GenerateGridCommand.h"
#include "commands/game/PlayAgainCommand.h"
#include "commands/persistence/SaveApplicationStateCommand.h"
#include "commands/termsets/LoadRemoteQuizletTermSetCommand.h"
#include "commands/termsets/SaveDefaultTermSetsCommand.h"
#include "commands/termsets/SaveRemoteTermSetsCommand.h"
#include "commands/views/LoadDataCommand.h"
#include "commands/views/OnDataLoadedCommand.h"
#include "commands/views/PrepareApplicationCommand.h"
#include "commands/views/ShowMainViewCommand.h"
#include "commands/views/ShowQuickstartViewCommand.h"
#include "events/DelayedExecutionEvent.h"
#include "events/GameEvent.h"
#include "events/GridGeneratorEvent.h"
#include "events/ListsEvent.h"
#include "events/PersistenceEvent.h"
#include "events/QuizletLoaderEvent.h"
#include "platform/CommandMap.h"

// One line per request event: mapEvent<command, event class>(type, one-shot).
// Only instances of the event class (or a subclass) run the command. The
// lines follow the order of the game: the start-up chain (one-shot), saving
// the state, installing the default sets, delayed execution, starting a game,
// generating a board, the first screens, then downloading and saving remote
// sets.
BootstrapCommands::BootstrapCommands(CommandMap &commandMap)
{
    commandMap.mapEvent<PrepareApplicationCommand, ApplicationEvent>(ApplicationEvent::APPLICATION_VIEW_INITIALIZED, true);
    commandMap.mapEvent<LoadDataCommand, ApplicationEvent>(ApplicationEvent::LOAD_DATA_REQUEST, true);
    commandMap.mapEvent<OnDataLoadedCommand, ApplicationEvent>(ApplicationEvent::LOAD_DATA_SUCCESS, true);
    commandMap.mapEvent<SaveApplicationStateCommand, PersistenceEvent>(PersistenceEvent::SAVE_APPLICATION_STATE, false);
    commandMap.mapEvent<SaveDefaultTermSetsCommand, ChainEvent>(ListsEvent::SAVE_DEFAULT_TERM_SETS, false);
    commandMap.mapEvent<DelayedTillTimeoutCommand, DelayedExecutionEvent>(
        DelayedExecutionEvent::EXECUTE_ON_TRANSITION_END, false);
    commandMap.mapEvent<PlayAgainCommand, GameEvent>(GameEvent::START_GAME, false);
    commandMap.mapEvent<GenerateGridCommand, GridGeneratorEvent>(GridGeneratorEvent::GENERATE_GRID, false);
    commandMap.mapEvent<ShowMainViewCommand, ApplicationEvent>(ApplicationEvent::SHOW_MAIN_VIEW, false);
    commandMap.mapEvent<ShowQuickstartViewCommand, ApplicationEvent>(ApplicationEvent::SHOW_QUICKSTART_VIEW, false);
    commandMap.mapEvent<LoadRemoteQuizletTermSetCommand, QuizletLoaderEvent>(QuizletLoaderEvent::LOAD_REMOTE_QUIZLET_SET,
                                                                            false);
    commandMap.mapEvent<SaveRemoteTermSetsCommand, QuizletLoaderEvent>(QuizletLoaderEvent::SAVE_REMOTE_SETS, false);
}
