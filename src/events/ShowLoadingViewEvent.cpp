/*
 * Fixes type and view name; the two unnamed flags are dropped, so the base's defaults of false
 * apply.
 */
#include "events/ShowLoadingViewEvent.h"

ShowLoadingViewEvent::ShowLoadingViewEvent(const QVariant &data, int popViewsNumberBeforeChange, bool popToFirstView,
                                           bool, bool)
    : EventOf(CHANGE_VIEW, LOADING_VIEW_NAME, data, popViewsNumberBeforeChange, popToFirstView)
{
}
