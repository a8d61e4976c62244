/*
 * Stores the target view, its data and the pop settings in public fields, which a handler can
 * still change after construction.
 */
#include "events/ChangeViewEvent.h"

ChangeViewEvent::ChangeViewEvent(const QString &type, const QString &viewName, const QVariant &data,
                                 int popViewsNumberBeforeChange, bool popToFirstView, bool bubbles, bool cancelable)
    : EventOf(type, bubbles, cancelable),
      viewName(viewName),
      data(data),
      popViewsNumberBeforeChange(popViewsNumberBeforeChange),
      popToFirstView(popToFirstView)
{
}
