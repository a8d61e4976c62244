/*
 * Stores alpha in a QGraphicsOpacityEffect on the widget, so its children fade with it and no
 * second copy exists.
 */
#include "views/components/FadingGroup.h"

#include <QGraphicsOpacityEffect>

FadingGroup::FadingGroup(QWidget *parent) : QWidget(parent), m_opacity(new QGraphicsOpacityEffect(this))
{
    setAttribute(Qt::WA_StyledBackground);
    setGraphicsEffect(m_opacity);
}

qreal FadingGroup::alpha() const { return m_opacity->opacity(); }

void FadingGroup::setAlpha(qreal alpha) { m_opacity->setOpacity(alpha); }
