#pragma once

#include "views_presenter/PresentationModelBase.h"

// The saved-set details screen's model.
class LocalTermSetDetailsViewPresentationModel : public PresentationModelBase
{
    Q_OBJECT
public:
    using PresentationModelBase::PresentationModelBase;
};
