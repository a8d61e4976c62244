/*
 * Takes the scaled authored size once at construction; later scale changes only prompt the parent
 * layout to ask for the hint again.
 */
#include "views/components/AuthoredSizeWidget.h"

#include "platform/UiScale.h"

AuthoredSizeWidget::AuthoredSizeWidget(QSize authored, bool keepsAspect, QWidget *parent)
    : QWidget(parent), m_authored(authored), m_keepsAspect(keepsAspect)
{
    resize(sizeHint());
    connect(&UiScale::instance(), &UiScale::factorChanged, this, &QWidget::updateGeometry);
}

QSize AuthoredSizeWidget::sizeHint() const { return UiScale::size(m_authored); }

int AuthoredSizeWidget::heightForWidth(int width) const
{
    // Integer division rounds down: 204 × 100 art at width 150 gives 73.
    return width * m_authored.height() / m_authored.width();
}
