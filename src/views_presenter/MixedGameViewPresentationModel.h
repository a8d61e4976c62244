#pragma once

#include "views_presenter/PresentationModelBase.h"

// The play phase of a Train round. The back key returns to the home screen.
class MixedGameViewPresentationModel : public PresentationModelBase
{
    Q_OBJECT
public:
    using PresentationModelBase::PresentationModelBase;

    void setupEventBindings() override { listenForBackKeyGoingHome(); }
    void removeEventBindings() override { stopListeningForBackKey(); }
};
