#pragma once

#include "platform/EventDispatcher.h"
#include "platform/Injector.h"

#include <functional>
#include <memory>
#include <unordered_map>

class CommandMap;

// A command handles one request event. The command map makes a new one for
// every routed event, fills it in and runs execute(); it is dropped afterwards
// unless it has detained itself, and then it lives until it releases itself.
class Command
{
public:
    virtual ~Command() = default;
    virtual void execute() = 0;

protected:
    friend class CommandMap;
    EventDispatcher &eventDispatcher() const { return *m_dispatcher; }
    CommandMap &commandMap() const { return *m_commandMap; }
    Injector &injector() const { return *m_injector; }
    bool dispatch(Event &event) const { return m_dispatcher->dispatchEvent(event); }
    bool dispatch(Event &&event) const { return m_dispatcher->dispatchEvent(event); }
    void detain();
    void release();

private:
    EventDispatcher *m_dispatcher = nullptr;
    CommandMap *m_commandMap = nullptr;
    Injector *m_injector = nullptr;
};

// A command typed with its event class: `event` is the triggering event, a
// copy that the command keeps for as long as it lives.
template <class EventT>
class CommandFor : public Command
{
public:
    using EventType = EventT;
    std::shared_ptr<EventT> event;
};

class CommandMap
{
public:
    CommandMap(EventDispatcher &dispatcher, Injector &injector) : m_dispatcher(dispatcher), m_injector(injector) {}
    CommandMap(const CommandMap &) = delete;
    CommandMap &operator=(const CommandMap &) = delete;

    // Routes events of `type` that are instances of EventT (a subclass passes)
    // to a new CommandT. A one-shot mapping is removed after its first run.
    template <class CommandT, class EventT = typename CommandT::EventType>
    void mapEvent(const QString &type, bool oneShot = false)
    {
        static_assert(std::is_base_of_v<Event, EventT>);
        auto key = std::make_shared<EventDispatcher::ListenerId>(0);
        *key = m_dispatcher.addEventListener(type, [this, key, oneShot](Event &e) {
            auto *typed = dynamic_cast<EventT *>(&e);
            if (!typed)
                return;
            if (oneShot) {
                m_dispatcher.removeEventListener(*key);
                m_mapped.erase(*key);
            }
            auto command = std::make_unique<CommandT>();
            command->event = std::dynamic_pointer_cast<EventT>(typed->clone());
            if (!command->event)
                throw std::logic_error("event class does not copy itself: " + e.type().toStdString());
            CommandT *typedCommand = command.get();
            run(std::move(command), [this, typedCommand] { m_injector.injectInto(*typedCommand); });
        });
        m_mapped.emplace(*key, type);
    }

    bool hasEventCommand(const QString &type) const;
    int detainedCount() const { return int(m_detained.size()); }

    void detain(Command *command);
    void release(Command *command);

private:
    // Fills the command in (through `inject`, which knows its class) and executes it.
    void run(std::unique_ptr<Command> command, const std::function<void()> &inject);

    EventDispatcher &m_dispatcher;
    Injector &m_injector;
    std::unordered_map<EventDispatcher::ListenerId, QString> m_mapped;
    std::unordered_map<Command *, std::unique_ptr<Command>> m_detained;
    // Commands made by run() that have not (yet) detained themselves.
    std::vector<Command *> m_undetained;
    // Released commands die once no command is executing: a command usually
    // releases itself from inside one of its own calls.
    std::vector<std::unique_ptr<Command>> m_released;
    int m_depth = 0;
};
