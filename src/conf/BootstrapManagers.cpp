#include "conf/BootstrapManagers.h"

#include "controller/GameController.h"
#include "controller/GameplayManager.h"
#include "model/AbstractGameMode.h"
#include "controller/LoadingController.h"
#include "platform/Injector.h"

// One line per singleton: injector.mapSingleton<T>(), in the order of the
// class comment. A singleton is made on its first injection and then shared
// for the life of the process.
BootstrapManagers::BootstrapManagers(Injector &injector)
{
    injector.mapSingleton<LoadingController>();
    injector.mapSingleton<GameController>();
    injector.mapSingleton<GameplayManager>();
}
