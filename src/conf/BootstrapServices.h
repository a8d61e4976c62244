#pragma once

class Injector;

// Maps the services of the board generation (the board generator).
class BootstrapServices
{
public:
    explicit BootstrapServices(Injector &injector);
};
