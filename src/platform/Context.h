#pragma once

#include "platform/CommandMap.h"
#include "platform/EventDispatcher.h"
#include "platform/Injector.h"

// The injection and command context: one event bus, the command map on it and
// the injector, which hands out all three to whoever asks.
class Context
{
public:
    Context() : m_commandMap(m_dispatcher, m_injector)
    {
        m_injector.mapValue<EventDispatcher>(m_dispatcher);
        m_injector.mapValue<CommandMap>(m_commandMap);
        m_injector.mapValue<Injector>(m_injector);
    }
    Context(const Context &) = delete;
    Context &operator=(const Context &) = delete;
    virtual ~Context() = default;

    EventDispatcher &eventDispatcher() { return m_dispatcher; }
    CommandMap &commandMap() { return m_commandMap; }
    Injector &injector() { return m_injector; }

    template <class T>
    void injectInto(T &object) { m_injector.injectInto(object); }

private:
    // Members die in reverse order: the bus last, so singletons can still
    // unsubscribe from it.
    EventDispatcher m_dispatcher;
    Injector m_injector;
    CommandMap m_commandMap;
};
