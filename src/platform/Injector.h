#pragma once

#include <QString>
#include <concepts>
#include <functional>
#include <memory>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>
#include <vector>

class Injector;

// What the injector fills in: an injectable class declares
//     void inject(Injector &)      to take its collaborators, and/or
//     void postConstruct()         to run once they are all in.
template <class T>
concept HasInject = requires(T &t, Injector &i) { t.inject(i); };
template <class T>
concept HasPostConstruct = requires(T &t) { t.postConstruct(); };

// Singletons by type, made on first use and kept for the injector's life;
// plain values that someone else owns; and injection into any object.
class Injector
{
public:
    Injector() = default;
    Injector(const Injector &) = delete;
    Injector &operator=(const Injector &) = delete;
    ~Injector()
    {
        // Singletons go in the reverse order of their making.
        while (!m_made.empty())
            m_made.pop_back();
    }

    template <class T>
    void mapSingleton()
    {
        m_factories[typeid(T)] = [this]() -> std::shared_ptr<void> {
            std::shared_ptr<T> made;
            if constexpr (std::constructible_from<T, Injector &>)
                made = std::make_shared<T>(*this);
            else
                made = std::make_shared<T>();
            return made;
        };
    }

    // A value owned elsewhere (the bus, the application object).
    template <class T>
    void mapValue(T &value)
    {
        m_instances[typeid(T)] = &value;
    }

    template <class T>
    bool hasMapping() const
    {
        return m_instances.count(typeid(T)) || m_factories.count(typeid(T));
    }

    template <class T>
    bool hasInstance() const
    {
        return m_instances.count(typeid(T)) != 0;
    }

    template <class T>
    T &getInstance()
    {
        if (const auto it = m_instances.find(typeid(T)); it != m_instances.end())
            return *static_cast<T *>(it->second);
        const auto factory = m_factories.find(typeid(T));
        if (factory == m_factories.end())
            throw std::logic_error(std::string("Injector is missing a mapping for ") + typeid(T).name());
        std::shared_ptr<void> made = factory->second();
        T *object = static_cast<T *>(made.get());
        m_made.push_back(std::move(made));
        m_instances[typeid(T)] = object;
        injectInto(*object);
        return *object;
    }

    template <class T>
    void injectInto(T &object)
    {
        if constexpr (HasInject<T>)
            object.inject(*this);
        if constexpr (HasPostConstruct<T>)
            object.postConstruct();
    }

private:
    std::unordered_map<std::type_index, std::function<std::shared_ptr<void>()>> m_factories;
    std::unordered_map<std::type_index, void *> m_instances;
    std::vector<std::shared_ptr<void>> m_made;
};
