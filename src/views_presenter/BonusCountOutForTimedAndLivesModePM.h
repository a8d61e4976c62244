#pragma once

#include "views_presenter/PresentationModelBase.h"

// The bonus count-out phase of a passed Timed + Lives round.
class BonusCountOutForTimedAndLivesModePM : public PresentationModelBase
{
    Q_OBJECT
public:
    using PresentationModelBase::PresentationModelBase;
};
