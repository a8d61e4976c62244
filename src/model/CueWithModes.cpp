/*
 * Builds the cue choices by pairing each stored hints mode id with a label from the resource
 * bundle. Only the label depends on the language, so a saved choice stays valid when the language
 * changes.
 */
#include "model/CueWithModes.h"

#include "model/Constants.h"
#include "platform/ResourceBundle.h"

QList<OptionItem> CueWithModes::getList()
{
    return {
        {Constants::JUST_TEXT_HINT_MODE, getLocalizedString(QStringLiteral("options_view_hints_mode_just_text"))},
        {Constants::DEFINITION_AUDIO_CUE_HINT_MODE,
         getLocalizedString(QStringLiteral("options_view_hints_mode_definition_audio_cue"))},
        {Constants::TARGET_WORD_AUDIO_CUE_HINT_MODE,
         getLocalizedString(QStringLiteral("options_view_hints_mode_target_word_audio_cue"))},
    };
}

QString CueWithModes::getLocalizedString(const QString &key)
{
    return ResourceBundle::getString(RESOURCE_BUNDLE, key);
}
