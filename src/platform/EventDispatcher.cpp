/*
 * Keeps listeners per event type, sorted by priority, with a second table from id to type. That
 * table finds the list to remove from and tells a running dispatch which listeners are still
 * registered. Each handler runs inside guarded(), so a failing one does not keep the event from
 * the next.
 */
#include "platform/EventDispatcher.h"

#include <algorithm>
#include <exception>

Q_LOGGING_CATEGORY(lcBus, "tallow.bus")

EventDispatcher::ListenerId EventDispatcher::addEventListener(const QString &type, Listener listener, int priority)
{
    const ListenerId id = m_nextId++;
    auto &entries = m_listeners[type];
    // Inserting before the first lower priority keeps the order: 3 goes between 5 and 0, and a
    // second 0 goes last.
    const auto pos = std::find_if(entries.begin(), entries.end(),
                                  [priority](const Entry &e) { return e.priority < priority; });
    entries.insert(pos, Entry{id, priority, std::make_shared<Listener>(std::move(listener))});
    m_typeOf.insert(id, type);
    return id;
}

void EventDispatcher::removeEventListener(ListenerId id)
{
    const auto it = m_typeOf.find(id);
    if (it == m_typeOf.end())
        return;
    auto &entries = m_listeners[it.value()];
    entries.erase(std::remove_if(entries.begin(), entries.end(), [id](const Entry &e) { return e.id == id; }),
                  entries.end());
    if (entries.empty())
        m_listeners.remove(it.value());
    // Erased last, because the lines above still read the type through this iterator.
    m_typeOf.erase(it);
}

bool EventDispatcher::hasEventListener(const QString &type) const
{
    const auto it = m_listeners.constFind(type);
    return it != m_listeners.cend() && !it->empty();
}

bool EventDispatcher::dispatchEvent(Event &event)
{
    const auto it = m_listeners.constFind(event.type());
    if (it == m_listeners.cend())
        return true;
    // Deliver to a snapshot, but skip whoever has been removed meanwhile.
    const std::vector<Entry> snapshot = *it;
    // The snapshot shares ownership of the handlers, so a listener that removes itself is not
    // destroyed in the middle of its own call.
    for (const Entry &entry : snapshot) {
        if (event.isPropagationStopped())
            break;
        if (!m_typeOf.contains(entry.id))
            continue;
        guarded(event.type(), [&] { (*entry.listener)(event); });
    }
    // Cancelling does not end delivery; later listeners still hear the event.
    return !event.isDefaultPrevented();
}

void EventDispatcher::guarded(const QString &what, const std::function<void()> &handler)
{
    try {
        handler();
    } catch (const std::exception &e) {
        qCWarning(lcBus).noquote() << "handler of" << what << "failed:" << e.what();
    } catch (...) {
        qCWarning(lcBus).noquote() << "handler of" << what << "failed with an unknown error";
    }
}
