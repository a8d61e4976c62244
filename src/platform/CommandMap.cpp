/*
 * Owns each command from before its injection until it is released. run() lists a new command as
 * undetained, and detain() takes it off that list; whatever is still listed after execute() is
 * released at once.
 */
#include "platform/CommandMap.h"

#include <algorithm>

// run() sets the map pointer before injecting, so a command can detain itself from inject()
// onwards but not in its constructor.
void Command::detain() { m_commandMap->detain(this); }
void Command::release() { m_commandMap->release(this); }

bool CommandMap::hasEventCommand(const QString &type) const
{
    return std::any_of(m_mapped.begin(), m_mapped.end(), [&](const auto &m) { return m.second == type; });
}

void CommandMap::run(std::unique_ptr<Command> command, const std::function<void()> &inject)
{
    command->m_dispatcher = &m_dispatcher;
    command->m_commandMap = this;
    command->m_injector = &m_injector;
    Command *raw = command.get();
    m_detained.emplace(raw, std::move(command));
    m_undetained.push_back(raw);
    ++m_depth;
    EventDispatcher::guarded(QStringLiteral("command"), [&] {
        inject();
        raw->execute();
    });
    --m_depth;
    const auto undetained = std::find(m_undetained.begin(), m_undetained.end(), raw);
    if (undetained != m_undetained.end()) {
        m_undetained.erase(undetained);
        release(raw);
    }
    // A nested command leaves this to the outermost run(), since an outer command may have been
    // released while still executing.
    if (m_depth == 0)
        m_released.clear();
}

void CommandMap::detain(Command *command)
{
    m_undetained.erase(std::remove(m_undetained.begin(), m_undetained.end(), command), m_undetained.end());
}

void CommandMap::release(Command *command)
{
    const auto it = m_detained.find(command);
    if (it == m_detained.end())
        return;
    m_released.push_back(std::move(it->second));
    m_detained.erase(it);
}
