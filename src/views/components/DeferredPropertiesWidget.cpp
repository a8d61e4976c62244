/*
 * Merges many property changes into one queued pass, with m_pending marking that a pass is due.
 */
#include "views/components/DeferredPropertiesWidget.h"

#include <QResizeEvent>

DeferredPropertiesWidget::DeferredPropertiesWidget(QWidget *parent) : QWidget(parent) {}

void DeferredPropertiesWidget::invalidateProperties()
{
    if (m_pending)
        return;
    m_pending = true;
    QMetaObject::invokeMethod(this, &DeferredPropertiesWidget::validateNow, Qt::QueuedConnection);
}

void DeferredPropertiesWidget::validateNow()
{
    // A queued call that arrives after a direct validateNow() finds nothing pending and stops
    // here.
    if (!m_pending)
        return;
    // Cleared before the work, so a setter called during the pass can queue another.
    m_pending = false;
    noteSize();
    commitProperties();
}

bool DeferredPropertiesWidget::noteSize()
{
    if (size() == m_lastSize)
        return false;
    m_lastSize = size();
    sizeChanged();
    return true;
}

void DeferredPropertiesWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (noteSize())
        invalidateProperties();
}
