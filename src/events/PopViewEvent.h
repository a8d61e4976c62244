#pragma once

#include "events/ChangeViewEvent.h"

// Always POP_VIEW: pops popViewsNumberBeforeChange views and then one more,
// or, with popToFirstView, down to the bottom two views.
class PopViewEvent : public EventOf<PopViewEvent, ChangeViewEvent>
{
public:
    explicit PopViewEvent(int popViewsNumberBeforeChange = 0, bool popToFirstView = false, bool bubbles = false,
                          bool cancelable = false);
};
