#include "conf/VekContext.h"

#include "conf/BootstrapCommands.h"
#include "conf/BootstrapCustomServices.h"
#include "conf/BootstrapManagers.h"
#include "conf/BootstrapMediators.h"
#include "conf/BootstrapModels.h"
#include "conf/BootstrapServices.h"

#include <QEvent>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcConf, "tallow.conf")

VekContext::VekContext(QWidget *contextView, bool autoStartup, QObject *parent)
    : QObject(parent), m_contextView(contextView)
{
    mapInjections();
    if (autoStartup && contextView) {
        if (contextView->isVisible())
            QMetaObject::invokeMethod(this, &VekContext::guardedStartup, Qt::QueuedConnection);
        else
            contextView->installEventFilter(this);
    }
}

VekContext::~VekContext() = default;

void VekContext::mapInjections()
{
    // The bus, the command map and the injector are mapped by the base.
    if (m_contextView)
        injector().mapValue<QWidget>(*m_contextView);
}

bool VekContext::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_contextView && event->type() == QEvent::Show) {
        m_contextView->removeEventFilter(this);
        guardedStartup();
    }
    return QObject::eventFilter(watched, event);
}

void VekContext::guardedStartup()
{
    // Start-up runs inside a Qt event: nothing it throws may unwind into the loop.
    EventDispatcher::guarded(QStringLiteral("startup"), [this] { startup(); });
}

void VekContext::startup()
{
    if (m_started)
        return;
    m_started = true;
    // No view asks for an injected value, so views are not injected when shown.
    addMappings();
    createApplicationMediator();
}

void VekContext::addMappings()
{
    BootstrapCommands{commandMap()};
    BootstrapServices{injector()};
    BootstrapManagers{injector()};
    BootstrapModels{injector()};
    BootstrapCustomServices{injector()};
    BootstrapMediators{};
}

void VekContext::createApplicationMediator()
{
    if (!m_mediatorFactory) {
        qCWarning(lcConf) << "no root mediator is mapped; start-up stops after the mappings";
        return;
    }
    m_mediatorFactory();
}
