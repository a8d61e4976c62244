#pragma once

#include "views_presenter/PresentationModelBase.h"

// The downloaded-set details screen's model.
class RemoteTermSetDetailsViewPresentationModel : public PresentationModelBase
{
    Q_OBJECT
public:
    using PresentationModelBase::PresentationModelBase;
};
