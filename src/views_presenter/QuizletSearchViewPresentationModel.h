#pragma once

#include "views_presenter/PresentationModelBase.h"

// The online search screen's model.
class QuizletSearchViewPresentationModel : public PresentationModelBase
{
    Q_OBJECT
public:
    using PresentationModelBase::PresentationModelBase;
};
