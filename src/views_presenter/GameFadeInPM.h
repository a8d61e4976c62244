#pragma once

#include "views_presenter/PresentationModelBase.h"

// The fade-in phase of a passed round.
class GameFadeInPM : public PresentationModelBase
{
    Q_OBJECT
public:
    using PresentationModelBase::PresentationModelBase;
};
