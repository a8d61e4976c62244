/*
 * Supplies the training mode's name; other behaviour comes from AbstractGameMode.
 */
#include "model/MixedMode.h"

#include "model/Constants.h"

QString MixedMode::gameModeName() const
{
    return Constants::TRAIN_GAMEPLAY_MODE;
}
