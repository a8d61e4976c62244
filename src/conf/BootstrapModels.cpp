/*
 * Registers ApplicationModel as a singleton, made on its first injection.
 */
#include "conf/BootstrapModels.h"

#include "model/ApplicationModel.h"
#include "platform/Injector.h"

BootstrapModels::BootstrapModels(Injector &injector)
{
    injector.mapSingleton<ApplicationModel>();
}
