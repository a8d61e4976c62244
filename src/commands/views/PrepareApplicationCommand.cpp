#include "commands/views/PrepareApplicationCommand.h"

#include "model/ApplicationModel.h"

void PrepareApplicationCommand::inject(Injector &injector)
{
    // The application model is made here, as the first thing start-up needs.
    injector.getInstance<ApplicationModel>();
}

void PrepareApplicationCommand::execute()
{
    ApplicationEvent load(ApplicationEvent::LOAD_DATA_REQUEST);
    dispatch(load);
}
