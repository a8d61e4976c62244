#include "platform/ValidatingWidget.h"

#include <QMetaObject>

namespace {
// Enough for a commit that changes the size and the layout that answers it.
constexpr int MAX_PASSES_PER_VALIDATION = 4;
} // namespace

ValidatingWidget::ValidatingWidget(QWidget *parent) : QWidget(parent) {}

void ValidatingWidget::invalidateProperties()
{
    m_propertiesInvalid = true;
    schedule();
}

void ValidatingWidget::invalidateSize()
{
    m_sizeInvalid = true;
    schedule();
}

void ValidatingWidget::invalidateDisplayList()
{
    m_displayListInvalid = true;
    schedule();
}

bool ValidatingWidget::isInvalid() const
{
    // A hidden widget gets its resize event only when shown, so a new size
    // is found by comparison as well.
    return m_propertiesInvalid || m_sizeInvalid || m_displayListInvalid || size() != m_laidOutSize;
}

void ValidatingWidget::validateNow()
{
    m_scheduled = false;
    if (!isInvalid())
        return;
    for (int pass = 0; pass < MAX_PASSES_PER_VALIDATION && isInvalid(); ++pass)
        runPasses();
    if (isInvalid())
        schedule();
    Q_EMIT updateComplete();
}

void ValidatingWidget::runPasses()
{
    if (m_propertiesInvalid) {
        m_propertiesInvalid = false;
        commitProperties();
    }
    if (m_sizeInvalid) {
        m_sizeInvalid = false;
        measure();
        updateGeometry();
    }
    if (m_displayListInvalid || size() != m_laidOutSize) {
        m_displayListInvalid = false;
        m_laidOutSize = size();
        updateDisplayList(width(), height());
        update();
    }
}

void ValidatingWidget::updateDisplayList(int, int) {}

void ValidatingWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    invalidateDisplayList();
}

void ValidatingWidget::schedule()
{
    if (m_scheduled)
        return;
    m_scheduled = true;
    QMetaObject::invokeMethod(this, &ValidatingWidget::validateNow, Qt::QueuedConnection);
}
