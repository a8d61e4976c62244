#pragma once

#include <QString>
#include <memory>

// The runtime's event: a type text plus the bubbling and cancel flags. Game
// events derive from it (through EventOf) and add their payload fields.
class Event
{
public:
    explicit Event(QString type, bool bubbles = false, bool cancelable = false)
        : m_type(std::move(type)), m_bubbles(bubbles), m_cancelable(cancelable) {}
    virtual ~Event() = default;

    const QString &type() const { return m_type; }
    bool bubbles() const { return m_bubbles; }
    bool cancelable() const { return m_cancelable; }

    // Cancelling only means something on events sent with cancelable true.
    void preventDefault() { if (m_cancelable) m_defaultPrevented = true; }
    bool isDefaultPrevented() const { return m_defaultPrevented; }

    // Keeps the event from the listeners that have not heard it yet.
    void stopImmediatePropagation() { m_stopped = true; }
    bool isPropagationStopped() const { return m_stopped; }

    // A copy keeps the type and every payload field; fields that hold other
    // events share them. The flags of a copy are false.
    virtual std::shared_ptr<Event> clone() const
    {
        return std::make_shared<Event>(m_type);
    }

protected:
    Event(const Event &other)
        : m_type(other.m_type) {}
    Event &operator=(const Event &) = delete;

private:
    QString m_type;
    bool m_bubbles = false;
    bool m_cancelable = false;
    bool m_defaultPrevented = false;
    bool m_stopped = false;
};

using EventPtr = std::shared_ptr<Event>;

// Gives a derived event its clone(): `class GameEvent : public EventOf<GameEvent>`.
template <class Derived, class Base = Event>
class EventOf : public Base
{
public:
    using Base::Base;

    std::shared_ptr<Event> clone() const override
    {
        return std::make_shared<Derived>(static_cast<const Derived &>(*this));
    }

protected:
    EventOf(const EventOf &) = default;
};
