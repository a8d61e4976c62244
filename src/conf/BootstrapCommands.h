#pragma once

class CommandMap;

// Wires each request event to its command.
class BootstrapCommands
{
public:
    explicit BootstrapCommands(CommandMap &commandMap);
};
