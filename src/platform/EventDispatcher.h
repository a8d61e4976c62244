#pragma once

#include "platform/Event.h"

#include <QHash>
#include <QLoggingCategory>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

Q_DECLARE_LOGGING_CATEGORY(lcBus)

// A synchronous event dispatcher, as the runtime's: dispatch() runs every
// listener of the type to its end before it returns. Listeners may add or
// remove listeners, and dispatch, while an event is being delivered; a listener
// removed during delivery is not called, one added during delivery hears only
// later events. An exception thrown by a listener is logged and ends that
// listener only.
class EventDispatcher
{
public:
    using Listener = std::function<void(Event &)>;
    using ListenerId = quint64;

    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher &) = delete;
    EventDispatcher &operator=(const EventDispatcher &) = delete;
    virtual ~EventDispatcher() = default;

    // Higher priorities are called first; equal priorities in order of adding.
    ListenerId addEventListener(const QString &type, Listener listener, int priority = 0);
    void removeEventListener(ListenerId id);
    bool hasEventListener(const QString &type) const;

    // Listens to events of `type` that carry EventT, so the handler names the
    // payload it hears: the event is cast once, and one of another class is
    // logged and skipped.
    template <class EventT>
    ListenerId listen(const QString &type, std::function<void(EventT &)> handler, int priority = 0)
    {
        return addEventListener(type, typed<EventT>(type, std::move(handler)), priority);
    }
    template <class EventT>
    static Listener typed(const QString &type, std::function<void(EventT &)> handler)
    {
        static_assert(std::is_base_of_v<Event, EventT>);
        return [type, handler = std::move(handler)](Event &e) {
            if (auto *event = dynamic_cast<EventT *>(&e))
                handler(*event);
            else
                qCWarning(lcBus) << "event" << type << "came without its payload class";
        };
    }

    // Returns false when a listener cancelled the event.
    bool dispatchEvent(Event &event);
    bool dispatchEvent(Event &&event) { return dispatchEvent(event); }

    // Runs a handler with the bus's error boundary: logs and swallows what it throws.
    static void guarded(const QString &what, const std::function<void()> &handler);
    // A slot for a Qt signal that runs the handler with that boundary: an
    // exception never unwinds into Qt, which cannot pass one through.
    template <class F>
    static auto guardedSlot(const char *what, F handler)
    {
        return [what, handler = std::move(handler)](auto &&...args) mutable
                   -> decltype(handler(std::forward<decltype(args)>(args)...), void()) {
            guarded(QLatin1String(what), [&] { handler(std::forward<decltype(args)>(args)...); });
        };
    }

    // Expires when the dispatcher is destroyed, so a listener's owner can
    // outlive the object it listens to.
    std::weak_ptr<void> lifetime() const { return m_lifetime; }

private:
    struct Entry {
        ListenerId id;
        int priority;
        std::shared_ptr<Listener> listener;
    };
    QHash<QString, std::vector<Entry>> m_listeners;
    QHash<ListenerId, QString> m_typeOf;
    ListenerId m_nextId = 1;
    std::shared_ptr<void> m_lifetime = std::make_shared<char>();
};

// Removes its listener when it goes out of scope, so an owner that dies can
// never be called back.
class ScopedListener
{
public:
    ScopedListener() = default;
    ScopedListener(EventDispatcher &dispatcher, const QString &type, EventDispatcher::Listener listener,
                   int priority = 0)
        : m_dispatcher(&dispatcher), m_alive(dispatcher.lifetime()),
          m_id(dispatcher.addEventListener(type, std::move(listener), priority)) {}
    ScopedListener(ScopedListener &&other) noexcept { *this = std::move(other); }
    ScopedListener &operator=(ScopedListener &&other) noexcept
    {
        if (this != &other) {
            reset();
            m_dispatcher = std::exchange(other.m_dispatcher, nullptr);
            m_alive = std::exchange(other.m_alive, {});
            m_id = std::exchange(other.m_id, 0);
        }
        return *this;
    }
    ~ScopedListener() { reset(); }

    void reset()
    {
        if (m_dispatcher && m_id && !m_alive.expired())
            m_dispatcher->removeEventListener(m_id);
        m_dispatcher = nullptr;
        m_alive.reset();
        m_id = 0;
    }
    bool isActive() const { return m_dispatcher != nullptr && !m_alive.expired(); }

private:
    EventDispatcher *m_dispatcher = nullptr;
    std::weak_ptr<void> m_alive;
    EventDispatcher::ListenerId m_id = 0;
};

// A set of listeners that all go together.
class ListenerGroup
{
public:
    void listen(EventDispatcher &dispatcher, const QString &type, EventDispatcher::Listener listener)
    {
        m_listeners.emplace_back(dispatcher, type, std::move(listener));
    }
    template <class EventT>
    void listen(EventDispatcher &dispatcher, const QString &type, std::function<void(EventT &)> handler)
    {
        listen(dispatcher, type, EventDispatcher::typed<EventT>(type, std::move(handler)));
    }
    void clear() { m_listeners.clear(); }
    bool isEmpty() const { return m_listeners.empty(); }

private:
    std::vector<ScopedListener> m_listeners;
};
