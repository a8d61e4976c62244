#pragma once

// Maps no mediator: the context makes the one root mediator itself, and the
// root mediator makes and injects the screen models.
class BootstrapMediators
{
public:
    BootstrapMediators() = default;
};
