/*
 * Writes and reads the options as one record, and translates the stored choices into list
 * positions for the options screen. The tile text choice comes from two flags and the cue choice
 * from a search by id.
 */
#include "model/Settings.h"

#include "model/CueWithModes.h"

namespace {
const bool registered = (RecordRegistry::add<Settings>(), true);
} // namespace

QList<OptionItem> Settings::getTileTextGameModes() const { return TileTextGameModes::getList(); }

int Settings::getSelectedTileTextGameModeIndex() const
{
    // Both flags set is not a choice of the options screen: whole words.
    if (m_useSingleLetterModeForLandscape == m_useLandscapeFirstLetterOnlyGameMode)
        return 0;
    // Positions in the list of TileTextGameModes::getList(), so a new order there has to be
    // followed here.
    return m_useLandscapeFirstLetterOnlyGameMode ? 1 : 2;
}

QList<OptionItem> Settings::getCueWithModes() const { return CueWithModes::getList(); }

int Settings::getSelectedCueWithModeIndex() const
{
    const QList<OptionItem> cues = CueWithModes::getList();
    for (qsizetype i = 0; i < cues.size(); ++i) {
        if (cues[i].id == m_hintsMode)
            return int(i);
    }
    // One past the last position, which tells the caller that no item matches.
    return int(cues.size());
}

// The 19 fields in a fixed order, with no count and no version.
void Settings::writeExternal(RecordWriter &out) const
{
    // A new or moved field must change in readExternal() at the same place. The word count, lives
    // and time limit are neighbours of one type, so swapping two of them on one side would raise
    // no error and just exchange their values.
    out.writeUTF(m_gameplayMode);
    out.writeInt(m_wordCount);
    out.writeInt(m_lives);
    out.writeInt(m_timeLimit);
    out.writeBoolean(m_muteSounds);
    out.writeUTF(m_background);
    out.writeUTF(m_coin);
    out.writeBoolean(m_randomGameplayMode);
    out.writeBoolean(m_helpViewWasShown);
    out.writeInt(m_applicationLaunchCount);
    out.writeBoolean(m_wasRateBoxPromptShown);
    out.writeInt(m_gamesPlayedCount);
    out.writeBoolean(m_dontShowQuickstartAgain);
    out.writeBoolean(m_useLandscapeFirstLetterOnlyGameMode);
    out.writeBoolean(m_autoPlayInGameTTS);
    out.writeUTF(m_hintsMode);
    out.writeBoolean(m_giveHintAtLowerRatings);
    out.writeInt(m_defaultWordRating);
    out.writeBoolean(m_useSingleLetterModeForLandscape);
}

void Settings::readExternal(RecordReader &in)
{
    // Fields are assigned as they are read: a failure at the background leaves the first five from
    // the record and the others as they were.
    m_gameplayMode = in.readUTF();
    m_wordCount = in.readInt();
    m_lives = in.readInt();
    m_timeLimit = in.readInt();
    m_muteSounds = in.readBoolean();
    m_background = in.readUTF();
    m_coin = in.readUTF();
    m_randomGameplayMode = in.readBoolean();
    m_helpViewWasShown = in.readBoolean();
    m_applicationLaunchCount = in.readInt();
    m_wasRateBoxPromptShown = in.readBoolean();
    m_gamesPlayedCount = in.readInt();
    m_dontShowQuickstartAgain = in.readBoolean();
    m_useLandscapeFirstLetterOnlyGameMode = in.readBoolean();
    m_autoPlayInGameTTS = in.readBoolean();
    m_hintsMode = in.readUTF();
    m_giveHintAtLowerRatings = in.readBoolean();
    // Taken without a range check; ScoreSet::recalcTotals() makes a rating outside 0 to 3 red when
    // a new set is rated.
    m_defaultWordRating = in.readInt();
    m_useSingleLetterModeForLandscape = in.readBoolean();
}
