/*
 * Translates launch parameters from text into typed settings. parseAppParameters() chooses the
 * target profile, then looks up each known key on its own, so one parameter never depends on
 * another being present. Values are passed on as text, read as a boolean, or mapped to a rating or
 * a pair of flags.
 */
#include "conf/ParametersLoadingHelper.h"

#include "controller/ProfileDataManager.h"
#include "model/PlayerProfile.h"
#include "model/Scores.h"

namespace {
// An unmatched name gives YELLOW, and so does "Green", since case counts.
int ratingFromColourName(const QString &name)
{
    if (name == QLatin1String("green"))
        return Scores::GREEN;
    if (name == QLatin1String("orange"))
        return Scores::ORANGE;
    if (name == QLatin1String("red"))
        return Scores::RED;
    return Scores::YELLOW;
}
} // namespace

void ParametersLoadingHelper::parseAppParameters(const Parameters &parameters, PlayerProfile *profile) const
{
    if (parameters.isEmpty())
        return;
    Settings &settings = (profile ? *profile : generateProfile()).settings();

    if (const auto it = parameters.find(GAMEPLAY_MODE_KEY); it != parameters.end())
        settings.setGameplayMode(*it);
    // Two flags, single-letter and first-letter, hold three modes: "Word" is false/false,
    // "FirstAndLastLetters" false/true and "SingleLetters" true/false. Both are written each time
    // so that nothing of the previous mode remains; an unknown text changes neither.
    if (const auto it = parameters.find(TILE_TEXT_KEY); it != parameters.end()) {
        if (*it == QLatin1String("Word")) {
            settings.setUseSingleLetterModeForLandscape(false);
            settings.setUseLandscapeFirstLetterOnlyGameMode(false);
        } else if (*it == QLatin1String("FirstAndLastLetters")) {
            settings.setUseSingleLetterModeForLandscape(false);
            settings.setUseLandscapeFirstLetterOnlyGameMode(true);
        } else if (*it == QLatin1String("SingleLetters")) {
            settings.setUseSingleLetterModeForLandscape(true);
            settings.setUseLandscapeFirstLetterOnlyGameMode(false);
        }
    }
    // Anything but the exact text "true" turns the setting off, "True" and "1" included.
    if (const auto it = parameters.find(PLAY_FOUND_WORD_KEY); it != parameters.end())
        settings.setAutoPlayInGameTTS(convertIntoBoolean(*it));
    if (const auto it = parameters.find(EXTRA_HINTS_KEY); it != parameters.end())
        settings.setGiveHintAtLowerRatings(convertIntoBoolean(*it));
    if (const auto it = parameters.find(CUE_TYPE_KEY); it != parameters.end())
        settings.setHintsMode(*it);
    if (const auto it = parameters.find(DEFAULT_WORD_RATING_KEY); it != parameters.end())
        settings.setDefaultWordRating(ratingFromColourName(*it));
}

// Creates nothing: it hands out the current profile, so changes made through it reach the one in
// use.
PlayerProfile &ParametersLoadingHelper::generateProfile() { return ProfileDataManager::instance().currentProfile(); }
