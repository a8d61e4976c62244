#include "conf/BootstrapCustomServices.h"

#include "conf/ParametersLoadingHelper.h"
#include "platform/Injector.h"

// One line per singleton: injector.mapSingleton<T>(). A singleton is made on
// its first injection and then shared for the life of the process.
BootstrapCustomServices::BootstrapCustomServices(Injector &injector)
{
    injector.mapSingleton<ParametersLoadingHelper>();
}
