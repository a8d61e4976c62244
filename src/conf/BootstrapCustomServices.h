#pragma once

class Injector;

// Maps the helper that reads the launch parameters.
class BootstrapCustomServices
{
public:
    explicit BootstrapCustomServices(Injector &injector);
};
