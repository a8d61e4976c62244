/*
 * Builds the list of tile-text choices, pairing each fixed id with a label from the resource
 * bundle.
 */
#include "model/TileTextGameModes.h"

#include "platform/ResourceBundle.h"

QList<OptionItem> TileTextGameModes::getList()
{
    // The ids do not depend on the bundle, so a stored choice survives a change of labels.
    return {
        {WHOLE_WORD, getLocalizedString(QStringLiteral("options_view_tile_text_mode_whole_word"))},
        {FIRST_AND_LAST_LETTERS_ONLY,
         getLocalizedString(QStringLiteral("options_view_tile_text_mode_first_and_last_letter_only"))},
        {SINGLE_LETTER, getLocalizedString(QStringLiteral("options_view_tile_text_mode_single_letter"))},
    };
}

QString TileTextGameModes::getLocalizedString(const QString &key)
{
    return ResourceBundle::getString(RESOURCE_BUNDLE, key);
}
