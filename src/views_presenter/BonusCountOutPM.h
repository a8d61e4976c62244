#pragma once

#include "views_presenter/PresentationModelBase.h"

// The bonus count-out phase of a passed Train round.
class BonusCountOutPM : public PresentationModelBase
{
    Q_OBJECT
public:
    using PresentationModelBase::PresentationModelBase;
};
