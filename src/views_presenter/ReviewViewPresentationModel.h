#pragma once

#include "views_presenter/PresentationModelBase.h"

// The review screen's model. The back key returns to the home screen.
class ReviewViewPresentationModel : public PresentationModelBase
{
    Q_OBJECT
public:
    using PresentationModelBase::PresentationModelBase;

    void setupEventBindings() override { listenForBackKeyGoingHome(); }
    void removeEventBindings() override { stopListeningForBackKey(); }
};
