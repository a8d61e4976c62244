#pragma once

#include "model/AbstractGameMode.h"

// Train: no clock and no lives; the mode itself never loses a run.
class MixedMode : public AbstractGameMode
{
    Q_OBJECT
public:
    using AbstractGameMode::AbstractGameMode;

    QString gameModeName() const override;
};
