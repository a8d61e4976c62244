#include "conf/BootstrapServices.h"

#include "platform/Injector.h"
#include "services/HexGridGenerator.h"

// One line per singleton: injector.mapSingleton<T>(). A singleton is made on
// its first injection and then shared for the life of the process.
BootstrapServices::BootstrapServices(Injector &injector)
{
    injector.mapSingleton<HexGridGenerator>();
}
