#pragma once

#include "views_presenter/PresentationModelBase.h"

// The intro phase of a round.
class GameIntroPresentationModel : public PresentationModelBase
{
    Q_OBJECT
public:
    using PresentationModelBase::PresentationModelBase;
};
