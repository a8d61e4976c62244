#pragma once

#include "views_presenter/PresentationModelBase.h"

// The finalize phase of a passed round.
class GameCompleteFinalizePM : public PresentationModelBase
{
    Q_OBJECT
public:
    using PresentationModelBase::PresentationModelBase;
};
