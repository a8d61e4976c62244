#pragma once

#include "events/ChangeViewEvent.h"

// Always CHANGE_VIEW to the loading screen. The bubbling and cancel flags are
// accepted for the usual event signature and ignored.
class ShowLoadingViewEvent : public EventOf<ShowLoadingViewEvent, ChangeViewEvent>
{
public:
    static inline const QString LOADING_VIEW_NAME = QStringLiteral("LoadingView");

    explicit ShowLoadingViewEvent(const QVariant &data = {}, int popViewsNumberBeforeChange = 0,
                                  bool popToFirstView = false, bool bubbles = false, bool cancelable = false);
};
