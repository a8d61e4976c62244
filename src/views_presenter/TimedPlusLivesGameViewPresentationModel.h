#pragma once

#include "views_presenter/PresentationModelBase.h"

// The play phase of a Timed + Lives round. The back key returns to the home screen.
class TimedPlusLivesGameViewPresentationModel : public PresentationModelBase
{
    Q_OBJECT
public:
    using PresentationModelBase::PresentationModelBase;

    void setupEventBindings() override { listenForBackKeyGoingHome(); }
    void removeEventBindings() override { stopListeningForBackKey(); }
};
