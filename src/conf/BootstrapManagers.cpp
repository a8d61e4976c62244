#include "conf/BootstrapManagers.h"

#include "platform/Injector.h"

// One line per singleton: injector.mapSingleton<T>(). A singleton is made on
// its first injection and then shared for the life of the process.
BootstrapManagers::BootstrapManagers([[maybe_unused]] Injector &injector)
{
}
