/*
 * Wires a content group into the paging skin and republishes page changes as events.
 */
#include "views/paging/components/QuickstartContainer.h"

#include "views/paging/events/PagedGroupEvent.h"
#include "views/paging/skins/PagedGroupSkin.h"

#include <QLayout>

QuickstartContainer::QuickstartContainer(QWidget *parent)
    : QWidget(parent), m_contentGroup(new QWidget), m_skin(new PagedGroupSkin(this))
{
    m_contentGroup->setObjectName(QStringLiteral("contentGroup"));
    m_skin->setContentGroup(m_contentGroup);
}

int QuickstartContainer::pageCount() const
{
    // Until the content group is given a layout, the count is 0.
    return m_contentGroup->layout() ? m_contentGroup->layout()->count() : 0;
}

void QuickstartContainer::activeItemChanged(qint32 index)
{
    m_events.dispatchEvent(PagedGroupEvent(PagedGroupEvent::POSITION_CHANGED, index));
}

// The container has no layout of its own here, so the skin is sized by hand.
void QuickstartContainer::resizeEvent(QResizeEvent *) { m_skin->setGeometry(rect()); }
