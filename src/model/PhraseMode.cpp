/*
 * Combines the edition switch with the player's single-letter setting.
 */
#include "model/PhraseMode.h"

#include "model/Settings.h"

bool PhraseMode::isOn(const Settings &settings)
{
    return isLandscapePhraseMode && !settings.useSingleLetterModeForLandscape();
}
