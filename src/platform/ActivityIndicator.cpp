/*
 * Remembers whether the indicator is wanted and applies that to an overlay, which is replaced
 * whenever the host changes.
 */
#include "platform/ActivityIndicator.h"

#include "platform/BusyIndicator.h"

ActivityIndicator &ActivityIndicator::instance()
{
    static ActivityIndicator indicator;
    return indicator;
}

void ActivityIndicator::setHost(QWidget *host)
{
    m_host = host;
    // QPointer turns null if the old host already destroyed its child, and deleting null does
    // nothing.
    delete m_overlay;
    m_overlay = host ? new BusyIndicator(host) : nullptr;
    if (m_overlay)
        m_overlay->setVisible(m_showing);
    place();
}

void ActivityIndicator::place()
{
    if (!m_overlay || !m_host)
        return;
    // A tenth of the shorter side, at least 48: a 1280 by 720 host gives 72.
    const int side = std::max(48, std::min(m_host->width(), m_host->height()) / 10);
    m_overlay->setGeometry((m_host->width() - side) / 2, (m_host->height() - side) / 2, side, side);
    m_overlay->raise();
}

void ActivityIndicator::show()
{
    m_showing = true;
    place();
    if (m_overlay)
        m_overlay->show();
}

void ActivityIndicator::hide()
{
    m_showing = false;
    if (m_overlay)
        m_overlay->hide();
}
