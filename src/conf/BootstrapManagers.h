#pragma once

class Injector;

// Maps the managers, in this order: the loading controller, the round
// controller and the gameplay manager.
class BootstrapManagers
{
public:
    explicit BootstrapManagers(Injector &injector);
};
