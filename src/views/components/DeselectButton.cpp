#include "views/components/DeselectButton.h"

#include <QMouseEvent>

DeselectButton::DeselectButton(const QString &text, QWidget *parent) : QPushButton(text, parent) {}

void DeselectButton::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !isEnabled())
        return QPushButton::mouseDoubleClickEvent(event);
    event->accept();
    Q_EMIT doubleClicked();
}
