#pragma once

class Injector;

// Maps the application model.
class BootstrapModels
{
public:
    explicit BootstrapModels(Injector &injector);
};
