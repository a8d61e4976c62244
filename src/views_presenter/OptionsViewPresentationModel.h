#pragma once

#include "views_presenter/PresentationModelBase.h"

// The options screen's model.
class OptionsViewPresentationModel : public PresentationModelBase
{
    Q_OBJECT
public:
    using PresentationModelBase::PresentationModelBase;
};
