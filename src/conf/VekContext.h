#pragma once

#include "platform/Context.h"

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <concepts>
#include <functional>
#include <memory>

// A mediator learns that it is in place (and may start sending) in onRegister().
template <class T>
concept HasOnRegister = requires(T &t) { t.onRegister(); };

// The application's injection and command context. It is made with the
// application object as its view, and starts up once, when that view is first
// shown: it maps the request commands and the singletons, then makes the root
// mediator of the view, whose registration sets off the start-up chain.
class VekContext : public QObject, public Context
{
    Q_OBJECT
public:
    explicit VekContext(QWidget *contextView, bool autoStartup = true, QObject *parent = nullptr);
    ~VekContext() override;

    QWidget *contextView() const { return m_contextView; }

    // Maps the commands and singletons, then makes the root mediator. Runs
    // once; later calls do nothing.
    void startup();
    bool isStarted() const { return m_started; }

    // The bootstraps, in their fixed order.
    void addMappings();

    // The root mediator of the application object, made and injected in the
    // last step of startup() and kept for the life of the context. The
    // application object is injected into it as a QWidget.
    template <class MediatorT>
    void mapApplicationMediator()
    {
        m_mediatorFactory = [this] {
            std::shared_ptr<MediatorT> mediator;
            if constexpr (std::constructible_from<MediatorT, Injector &>)
                mediator = std::make_shared<MediatorT>(injector());
            else
                mediator = std::make_shared<MediatorT>();
            injectInto(*mediator);
            m_mediator = mediator;
            if constexpr (HasOnRegister<MediatorT>)
                mediator->onRegister();
        };
    }
    bool hasApplicationMediator() const { return m_mediator != nullptr; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void mapInjections();
    void guardedStartup();
    void createApplicationMediator();

    QPointer<QWidget> m_contextView;
    std::function<void()> m_mediatorFactory;
    // Released before the bus and the injector, so the mediator can still
    // unsubscribe.
    std::shared_ptr<void> m_mediator;
    bool m_started = false;
};
